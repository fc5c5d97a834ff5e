#pragma once
// The root a screen or dialog puts its layout under so that its texts
// follow the language: on entering the stage it fills every keyed text
// ("textKey" in the layout) and listens to Localization; a language change
// refills them at once; leaving the stage stops listening.
#include "engine/core/Node.h"
#include "game/services/ILocalized.h"

class LocalizedNode : public engine::Node, public ILocalized {
public:
    static engine::Ptr<LocalizedNode> create();

    void onEnter() override;
    void onExit() override;
    void onLanguageChanged() override;
};
