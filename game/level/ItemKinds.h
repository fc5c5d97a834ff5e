#pragma once
// The registry of every item kind the game declares (PLIMBO_KIND). Lists
// that used to repeat the kinds ask it: goal names and icons, kind names,
// the factory's table with each kind's draw order, the board notation and
// the assets to preload. The build writes the list of declared kinds from
// the sources (DeclaredKinds), so a kind is registered by existing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/ItemKind.h"

class ItemFactory;

class ItemKinds {
public:
    // Every declared kind, in ItemType order (a kind declared twice is
    // listed twice; the completeness test refuses that).
    static const std::vector<const ItemKind*>& All();
    // The kind's descriptor; nullptr for a value without one.
    static const ItemKind* Of(ItemType type);

    struct Goal {
        const ItemKind* kind = nullptr;
        int displayOrder = 0;
    };
    // The kind a goal name counts (compared after lowering); none outside.
    static std::optional<Goal> OfGoalName(std::string_view name);

    struct Coded {
        const ItemKind* kind = nullptr;
        TiledEditorId editorId = 0;
    };
    // A board-notation code ("C3", "R", "H"); none for an unknown code.
    static std::optional<Coded> OfCode(std::string_view code);
    // The code a board picture shows for an item made from this editor id
    // of the kind: the first code with that id, else the kind's first
    // code; "" for a kind without codes.
    static std::string_view CodeOf(ItemType type, TiledEditorId editorId);

    // Adds every built kind's class to the factory, with its draw order.
    static void Register(ItemFactory& factory);
    // Whether the game builds the kind (its assets ship and are preloaded);
    // false for a value without a descriptor.
    static bool IsBuilt(ItemType type);
};

// Written by the build: every PLIMBO_KIND of the game's sources.
const std::vector<const ItemKind*>& DeclaredKinds();
