#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "tests/actions/ActionFixture.h"

using namespace engine;

namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

// An ease that does not start at 0 or end at 1 exactly leaves every eased
// move a little off its target (and expo/elastic only approach the ends).
TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    EXPECT_EQ(applyEase(GetParam(), 0.f), 0.f);
    EXPECT_EQ(applyEase(GetParam(), 1.f), 1.f);
}

// A curve and its mirror must be the same motion played backwards
// (f_in(t) = 1 - f_out(1 - t)); this catches a wrong sign or constant in
// any one formula, and makes reversed eased actions retrace their path.
TEST_P(EveryEase, MirrorIsTheSameCurveBackwards) {
    const Ease kind = GetParam();
    for (float t = 0.05f; t < 1.f; t += 0.05f) {
        EXPECT_NEAR(applyEase(mirroredEase(kind), t), 1.f - applyEase(kind, 1.f - t), 2e-5f)
            << easeName(kind) << " at " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EveryEase, ::testing::ValuesIn(kAllEases),
                         [](const auto& info) { return std::string(easeName(info.param)); });

struct MidCase {
    Ease kind;
    float t;
    float value;
};

class EaseMidValues : public ::testing::TestWithParam<MidCase> {};

// Pins the shape of the curves the game names, not just their ends.
TEST_P(EaseMidValues, MatchesTheCurve) {
    EXPECT_NEAR(applyEase(GetParam().kind, GetParam().t), GetParam().value, 1e-5f) << easeName(GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Named, EaseMidValues,
    ::testing::Values(MidCase{Ease::Linear, 0.3f, 0.3f}, MidCase{Ease::SineIn, 0.5f, 1.f - std::sqrt(0.5f)},
                      MidCase{Ease::SineOut, 0.5f, std::sqrt(0.5f)},
                      MidCase{Ease::SineInOut, 0.25f, 0.5f - std::sqrt(0.125f)}, MidCase{Ease::QuadIn, 0.5f, 0.25f},
                      MidCase{Ease::QuadOut, 0.5f, 0.75f}, MidCase{Ease::QuadInOut, 0.25f, 0.125f},
                      MidCase{Ease::CubicIn, 0.5f, 0.125f}, MidCase{Ease::QuartIn, 0.5f, 0.0625f},
                      MidCase{Ease::QuartOut, 0.5f, 0.9375f}, MidCase{Ease::QuintIn, 0.5f, 0.03125f},
                      MidCase{Ease::QuintInOut, 0.75f, 0.984375f}, MidCase{Ease::BackIn, 0.5f, -0.0876975f},
                      MidCase{Ease::BackOut, 0.5f, 1.0876975f}, MidCase{Ease::BounceOut, 0.5f, 0.765625f},
                      MidCase{Ease::BounceIn, 0.5f, 0.234375f}, MidCase{Ease::ExpoIn, 0.5f, 0.03125f},
                      MidCase{Ease::ElasticOut, 0.5f, 1.015625f}, MidCase{Ease::BackInOut, 0.5f, 0.5f},
                      MidCase{Ease::ElasticInOut, 0.5f, 0.5f}, MidCase{Ease::BounceInOut, 0.5f, 0.5f},
                      MidCase{Ease::ExpoInOut, 0.5f, 0.5f}));

class EasedActions : public actiontest::ActionFixture {};

// The wrapper remaps the inner action's progress and still ends exactly
// on the inner action's end value; its reverse retraces the path.
TEST_F(EasedActions, WrapperRemapsProgressAndEndsExactly) {
    Ptr<Node> node = Node::create();
    auto eased = EaseAction::create(Ease::QuadIn, MoveBy::create(1.f, {100, 0}));
    node->runAction(Sequence::create(eased, eased->reverse()));
    stepActions(0.5f);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-4f);
    stepActions(0.5f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    stepActions(0.5f);
    EXPECT_NEAR(node->getPositionX(), 25.f, 1e-4f);  // the same point, on the way back
    stepActions(0.5f);
    EXPECT_EQ(node->getPositionX(), 0.f);
}

// Back-out growth (the new jelly) must overshoot past 1 and settle on it:
// a leaf, a spawn and a sequence that clamped t at 1 would stop short.
TEST_F(EasedActions, OvershootingEasesCarryPastTheEndValue) {
    Ptr<Node> leaf = Node::create();
    Ptr<Node> spawned = Node::create();
    Ptr<Node> sequenced = Node::create();
    for (Node* n : {leaf.get(), spawned.get(), sequenced.get()}) n->setScale(0.f);
    leaf->runAction(EaseAction::create(Ease::BackOut, ScaleTo::create(0.5f, 1.f)));
    spawned->runAction(
        EaseAction::create(Ease::BackOut, Spawn::create(ScaleTo::create(0.5f, 1.f), MoveTo::create(0.5f, {100, 0}))));
    sequenced->runAction(
        EaseAction::create(Ease::BackOut, Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.4f, 1.f))));
    stepActions(0.35f);
    EXPECT_GT(leaf->getScale(), 1.f);
    EXPECT_GT(spawned->getScale(), 1.f);
    EXPECT_GT(spawned->getPositionX(), 100.f);
    EXPECT_GT(sequenced->getScale(), 1.f);
    stepActions(0.15f);
    for (Node* n : {leaf.get(), spawned.get(), sequenced.get()}) EXPECT_EQ(n->getScale(), 1.f);
    EXPECT_EQ(spawned->getPositionX(), 100.f);
}

}  // namespace
