#pragma once
// The power-up board with the six combos: a combo is placed in a cell as
// the tap would leave it (made by the level builder, disco combos tinted),
// so its reach and timing can be read without fusing first.
#include <string>
#include <vector>

#include "game/board/MatchGroup.h"
#include "game/powerups/DiscoBallAndBombItem.h"
#include "game/powerups/DiscoBallAndRocketItem.h"
#include "game/powerups/DoubleBombItem.h"
#include "game/powerups/DoubleDiscoBallItem.h"
#include "game/powerups/DoubleRocketItem.h"
#include "game/powerups/RocketAndBombItem.h"
#include "tests/powerups/PowerUpFixture.h"

namespace powerups {

class ComboFixture : public PowerUpFixture {
protected:
    engine::Ptr<SpecialItem> placeCombo(ItemType kind, int x, int y, MatchType colour = MatchType::None) {
        engine::Ptr<Item> made = builder->CreateItem(ItemDescription(kind));
        engine::Ptr<SpecialItem> combo(dynamic_cast<SpecialItem*>(made.get()));
        if (!combo) return nullptr;
        if (auto* disco = dynamic_cast<DiscoBallItem*>(combo.get())) disco->SetTintColor(colour);
        cell(x, y)->set_CurrentItem(combo.get());
        builder->setCellItemSpritePosition(cell(x, y), combo.get());
        return combo;
    }

    // Every cell of the board, as the rows of a picture, one token each.
    static std::vector<std::string> filled(int width, int height, const std::string& token) {
        std::vector<std::string> lines;
        for (int y = 0; y < height; ++y) {
            std::string line;
            for (int x = 0; x < width; ++x) line += (x ? "  " : "") + token;
            lines.push_back(line);
        }
        return lines;
    }

    // A raw random source that always answers `value` (see Mathf).
    static void scriptRandom(uint32_t value) {
        Mathf::Random::SetScriptedSource([value] { return value; });
    }

    void TearDown() override {
        Mathf::Random::SetScriptedSource(nullptr);
        PowerUpFixture::TearDown();
    }
};

}  // namespace powerups
