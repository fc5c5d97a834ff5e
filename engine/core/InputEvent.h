#pragma once
// One input as it enters the game at the InputDispatcher: a touch phase, a
// key or a report from the host (a rewarded video finished, ...). This is
// what replays record and play back, so it carries everything needed to
// deliver the input again and nothing about who received it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/KeyListener.h"
#include "engine/core/TouchListener.h"

namespace engine {

struct InputEvent {
    enum class Kind { Touch, Key, HostReport };

    Kind kind = Kind::Touch;
    // Touch: phase, finger and position in design coordinates.
    TouchPhase phase = TouchPhase::Began;
    int id = 0;
    Vec2 point;
    // Key: which, and down or up.
    KeyCode key = KeyCode::Other;
    bool pressed = true;
    // Host report: what happened and its data, both as the host sent them.
    std::string name;
    std::string payload;

    static InputEvent Touch(TouchPhase phase, int id, Vec2 point);
    static InputEvent Key(KeyCode key, bool pressed);
    static InputEvent HostReport(std::string name, std::string payload);

    bool operator==(const InputEvent& other) const;
};

// Sees every input that enters the dispatcher, before it is delivered, with
// the frames completed when it arrived.
class IInputRecorder {
public:
    virtual ~IInputRecorder() = default;
    virtual void onInput(uint64_t frame, const InputEvent& input) = 0;
};

// Names as files write them: "began", "moved", "ended", "cancelled"; "back",
// "0".."9", "enter", "space", "left", "right", "up", "down", "other".
const char* touchPhaseName(TouchPhase phase);
std::optional<TouchPhase> touchPhaseFromName(std::string_view name);
const char* keyCodeName(KeyCode key);
std::optional<KeyCode> keyCodeFromName(std::string_view name);

}  // namespace engine
