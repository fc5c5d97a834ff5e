#pragma once
// A cube's bounce when it lands: up and back twice, the second time a
// third as high. A new fall interrupts a running bounce.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/FallListener.h"

class BounceOnFall : public FallListener {
public:
    static constexpr int kBounceTag = 10505;

    explicit BounceOnFall(engine::Ptr<engine::Node> node) : node_(std::move(node)) {}
    void StartFall() override;
    void EndFall(float speed) override;

private:
    engine::Ptr<engine::Node> node_;
};
