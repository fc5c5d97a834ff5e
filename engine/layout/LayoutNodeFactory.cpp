/*
 * Keeps a table from kind name to the functions that build a node and pick the parent for its
 * children. An unregistered kind is no error here: create answers nullptr and childParent answers
 * the node itself.
 */
#include "engine/layout/LayoutNodeFactory.h"

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutJson.h"

namespace engine {

namespace {

Ptr<Node> createSprite(const rapidjson::Value& node) {
    const std::optional<std::string> picture = LayoutJson::string(node, "picture");
    // A missing or empty picture still gives a sprite, so the flips and blend below apply either
    // way.
    Ptr<Sprite> sprite = picture && !picture->empty() ? Sprite::createFromFrameOrFile(*picture) : Sprite::create();
    sprite->setFlippedX(LayoutJson::boolean(node, "flipX").value_or(false));
    sprite->setFlippedY(LayoutJson::boolean(node, "flipY").value_or(false));
    // Any other blend text, or none, leaves the sprite's default mode.
    if (LayoutJson::string(node, "blend").value_or("") == "additive") sprite->setBlendMode(BlendMode::Additive);
    return sprite;
}

}  // namespace

LayoutNodeFactory& LayoutNodeFactory::getInstance() {
    thread_local LayoutNodeFactory factory;
    return factory;
}

LayoutNodeFactory::LayoutNodeFactory() {
    registerKind("Node", [](const rapidjson::Value&) { return Node::create(); });
    registerKind("Sprite", createSprite);
}

void LayoutNodeFactory::registerKind(const std::string& kind, Creator creator, ChildParent childParent) {
    // The whole entry is replaced, so registering a kind again without a childParent drops the
    // earlier one.
    kinds_[kind] = {std::move(creator), std::move(childParent)};
}

Ptr<Node> LayoutNodeFactory::create(const std::string& kind, const rapidjson::Value& node) const {
    const auto it = kinds_.find(kind);
    return it == kinds_.end() || !it->second.create ? nullptr : it->second.create(node);
}

Node* LayoutNodeFactory::childParent(const std::string& kind, Node& created) const {
    const auto it = kinds_.find(kind);
    Node* parent = it == kinds_.end() || !it->second.childParent ? nullptr : it->second.childParent(created);
    return parent ? parent : &created;
}

}  // namespace engine
