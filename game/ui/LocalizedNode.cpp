/*
 * Keeps the node registered with Localization only between entering and leaving.
 */
#include "game/ui/LocalizedNode.h"

#include "game/services/Localization.h"

engine::Ptr<LocalizedNode> LocalizedNode::create() { return engine::make<LocalizedNode>(); }

void LocalizedNode::onEnter() {
    Node::onEnter();
    Localization& texts = Localization::getInstance();
    texts.registerLocalized(this);
    // Refilled on every entry, because language changes made while off stage go unheard.
    texts.applyTexts(this);
}

void LocalizedNode::onExit() {
    stopListening();
    Node::onExit();
}

void LocalizedNode::onLanguageChanged() { Localization::getInstance().applyTexts(this); }
