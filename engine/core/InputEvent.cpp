/*
 * Builds, compares and names input events. Each factory fills the fields of its own kind and
 * leaves the others at their defaults, and equality looks at the same fields. The name tables are
 * indexed by enum value, so one table serves both directions: enum to text by index, text to enum
 * by linear search.
 */
#include "engine/core/InputEvent.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Must follow the declaration order of TouchPhase, since the index is the enum value.
constexpr std::array<const char*, 4> kPhaseNames = {"began", "moved", "ended", "cancelled"};
// In KeyCode order.
constexpr std::array<const char*, 18> kKeyNames = {
    "back", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "enter", "space", "left", "right", "up", "down", "other"};
// Checks the count, not the order: two swapped names would still compile. It also needs Other to
// stay the last key code.
static_assert(kKeyNames.size() == static_cast<size_t>(KeyCode::Other) + 1, "one name per key code");

}  // namespace

InputEvent InputEvent::Touch(TouchPhase phase, int id, Vec2 point) {
    InputEvent input;
    input.kind = Kind::Touch;
    input.phase = phase;
    input.id = id;
    input.point = point;
    return input;
}

InputEvent InputEvent::Key(KeyCode key, bool pressed) {
    InputEvent input;
    input.kind = Kind::Key;
    input.key = key;
    input.pressed = pressed;
    return input;
}

InputEvent InputEvent::HostReport(std::string name, std::string payload) {
    InputEvent input;
    input.kind = Kind::HostReport;
    input.name = std::move(name);
    input.payload = std::move(payload);
    return input;
}

// Fields of other kinds are ignored, and touch points must match exactly, without tolerance.
bool InputEvent::operator==(const InputEvent& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Touch:
            return phase == other.phase && id == other.id && point.x == other.point.x && point.y == other.point.y;
        case Kind::Key: return key == other.key && pressed == other.pressed;
        case Kind::HostReport: return name == other.name && payload == other.payload;
    }
    return false;
}

// No range check: the value must be a declared phase.
const char* touchPhaseName(TouchPhase phase) { return kPhaseNames[static_cast<size_t>(phase)]; }

std::optional<TouchPhase> touchPhaseFromName(std::string_view name) {
    for (size_t i = 0; i < kPhaseNames.size(); ++i)
        if (name == kPhaseNames[i]) return static_cast<TouchPhase>(i);
    return std::nullopt;
}

const char* keyCodeName(KeyCode key) { return kKeyNames[static_cast<size_t>(key)]; }

// Case-sensitive exact match; "0" sits at index 1 and so gives Digit0, and an unknown name gives
// nullopt, not Other.
std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
