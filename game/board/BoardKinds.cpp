// The kinds the board model handles itself: the six cubes and the bubble
// over a cell.
#include <string>

#include "game/board/ItemKind.h"
#include "game/board/MatchType.h"
#include "game/board/SolidColorItem.h"
#include "game/services/SoundManager.h"

namespace {

// Z order on the board node, above the cell pieces that Cell adds there at 0.
constexpr int kCubeGlowDrawOrder = 5;

engine::Ptr<Item> CreateCube(const ItemDescription&) { return engine::make<SolidColorItem>(); }

// The cast holds because every kind that names this setup also names CreateCube as its factory.
// The glow hangs on the board node, not on the cube, and is left out when there is no board node;
// the colour is set either way.
void SetupCube(Item& item, const ItemDescription& description, engine::Node* boardNode) {
    auto& cube = static_cast<SolidColorItem&>(item);
    if (boardNode) boardNode->addChild(cube.highlightSprite, kCubeGlowDrawOrder);
    cube.SetupItem(description.type);
}

// A cube of a colour: editor id colour + 1, drawn by its colour's picture;
// the power-up hints show the colour's rocket, bomb and disco pictures.
ItemKind Cube(ItemType type, std::string_view name, std::string_view code, std::string_view goal, const char* word) {
    // One number serves as the level code's value, the editor id and the picture number: index 0
    // gives 1 and solidcolor1.png. Reordering the match types would therefore change all three.
    const int number = MatchTypeIndex(ItemTypeAsMatchType(type)) + 1;
    const std::string picture = "image/play/solidcolor" + std::to_string(number) + ".png";
    const std::string hint = std::string("image/play/block") + word;
    // Designated initialisers must follow the order in which ItemKind declares its fields. The
    // name, code and goal views come from literals in the callers below, so they stay valid for
    // the whole program.
    return ItemKind{.type = type,
                    .name = name,
                    .built = true,
                    .codes = {{code, number}},
                    .editorIds = {number},
                    .goals = {{goal, 100}},
                    .goalIcon = picture,
                    .pictures = {picture, hint + "rocket.png", hint + "bomb.png", hint + "disco.png"},
                    .sounds = {SoundManager::BlockExplode},
                    .create = CreateCube,
                    .setup = SetupCube};
}

}  // namespace

// The static is built on the first call and reused after that, as in the kinds below.
PLIMBO_KIND(SolidYellow) {
    static const ItemKind kind = Cube(ItemType::SolidYellow, "SolidYellow", "Y", "yellowcubegoal", "yellow");
    return kind;
}
PLIMBO_KIND(SolidRed) {
    static const ItemKind kind = Cube(ItemType::SolidRed, "SolidRed", "R", "redcubegoal", "red");
    return kind;
}
PLIMBO_KIND(SolidBlue) {
    static const ItemKind kind = Cube(ItemType::SolidBlue, "SolidBlue", "B", "bluecubegoal", "blue");
    return kind;
}
PLIMBO_KIND(SolidGreen) {
    static const ItemKind kind = Cube(ItemType::SolidGreen, "SolidGreen", "G", "greencubegoal", "green");
    return kind;
}
PLIMBO_KIND(SolidPurple) {
    static const ItemKind kind = Cube(ItemType::SolidPurple, "SolidPurple", "P", "purplecubegoal", "purple");
    return kind;
}
PLIMBO_KIND(SolidOrange) {
    static const ItemKind kind = Cube(ItemType::SolidOrange, "SolidOrange", "O", "orangecubegoal", "orange");
    return kind;
}

// The bubble is a cell overlay (Cell::AddBubble), never an item: no class.
PLIMBO_KIND(Bubble) {
    // Gives no codes, editor ids, create or setup, so these keep their defaults and nothing here
    // can build an item from this kind.
    static const ItemKind kind{.type = ItemType::Bubble,
                               .name = "Bubble",
                               .built = true,
                               .goals = {{"bubblegoal", 10}},
                               .goalIcon = "image/play/bubblegoal.png",
                               .pictures = {"image/play/bubble.png"},
                               .sounds = {SoundManager::BubbleX}};
    return kind;
}
