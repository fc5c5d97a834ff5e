#include "engine/layout/LayoutNodeFactory.h"

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutJson.h"

namespace engine {

namespace {

Ptr<Node> createSprite(const rapidjson::Value& node) {
    const std::optional<std::string> picture = LayoutJson::string(node, "picture");
    Ptr<Sprite> sprite = picture && !picture->empty() ? Sprite::createFromFrameOrFile(*picture) : Sprite::create();
    sprite->setFlippedX(LayoutJson::boolean(node, "flipX").value_or(false));
    sprite->setFlippedY(LayoutJson::boolean(node, "flipY").value_or(false));
    if (LayoutJson::string(node, "blend").value_or("") == "additive") sprite->setBlendMode(BlendMode::Additive);
    return sprite;
}

}  // namespace

LayoutNodeFactory& LayoutNodeFactory::getInstance() {
    static LayoutNodeFactory factory;
    return factory;
}

LayoutNodeFactory::LayoutNodeFactory() {
    registerKind("Node", [](const rapidjson::Value&) { return Node::create(); });
    registerKind("Sprite", createSprite);
}

void LayoutNodeFactory::registerKind(const std::string& kind, Creator creator) {
    creators_[kind] = std::move(creator);
}

Ptr<Node> LayoutNodeFactory::create(const std::string& kind, const rapidjson::Value& node) const {
    const auto it = creators_.find(kind);
    return it == creators_.end() ? nullptr : it->second(node);
}

}  // namespace engine
