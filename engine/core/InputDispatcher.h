#pragma once
// Delivers touches and keys to the listeners of the running scene, the one
// seam through which a player, a test or a replay drives the game. Front-most
// first (reverse drawing order); a listener is skipped when its node is
// hidden (itself or an ancestor), paused, or not under the root. A touch
// goes to the listeners that claimed it in its began phase, even if they
// were hidden later; a claimer whose node left the tree gets nothing more.
//
// Every input that enters here is shown to the recorder first (replays),
// whoever receives it and even when nobody does: played back through the
// same entries, the same inputs meet the same scene and are taken or
// dropped alike.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/KeyListener.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

class MainThreadQueue;

class InputDispatcher {
public:
    // Binds a listener to a node (the node owns it).
    void addListener(const Ptr<EventListener>& listener, Node* node);

    // What receives events; the Director sets its running scene. Changing
    // the root cancels the touches in progress.
    void setRoot(Node* root);
    Node* getRoot() const { return root_; }
    // While blocked (scene transitions) new touches and keys are dropped.
    void setBlocked(bool on) { blocked_ = on; }
    bool isBlocked() const { return blocked_; }

    // `designPoint` in design coordinates (origin bottom-left).
    void dispatchTouch(TouchPhase phase, int id, Vec2 designPoint);
    // Answers whether some listener marked the key handled.
    bool dispatchKey(KeyCode key, bool pressed = true);
    // A report from the host (name and payload as it sent them), delivered
    // to the host report handler. Game thread only: host threads call
    // postHostReport.
    void dispatchHostReport(const std::string& name, const std::string& payload);
    // Any of the three, as a replay stores it.
    void dispatch(const InputEvent& input);
    // Sends cancelled to every claimer and forgets all touches.
    void cancelAllTouches();

    // Who answers host reports (the game's bridge); empty: they are dropped.
    using HostReportHandler = std::function<void(const std::string& name, const std::string& payload)>;
    void setHostReportHandler(HostReportHandler handler) { hostReports_ = std::move(handler); }
    // The recorder is not owned; nullptr stops recording.
    void setRecorder(IInputRecorder* recorder) { recorder_ = recorder; }
    IInputRecorder* getRecorder() const { return recorder_; }

    // Any thread: the report enters the dispatcher of the game thread that
    // owns `queue` (the queue it handed the host) at its next frame start.
    static void postHostReport(MainThreadQueue& queue, std::string name, std::string payload);

private:
    struct Claim {
        int id;
        Ptr<TouchListener> listener;
        Ptr<Node> node;  // keeps the node valid while its listener runs
    };
    struct TouchTrack {
        int id;
        Vec2 start;
        Vec2 last;
    };

    template <class L>
    std::vector<Ptr<L>> activeListenersFrontFirst(EventListener::Type type) const;
    void began(Touch& touch);
    void deliverTouch(TouchPhase phase, int id, Vec2 designPoint);
    void record(const InputEvent& input);
    TouchTrack* track(int id);

    Node* root_ = nullptr;
    bool blocked_ = false;
    IInputRecorder* recorder_ = nullptr;
    HostReportHandler hostReports_;
    std::vector<Claim> claims_;
    std::vector<TouchTrack> touches_;
};

}  // namespace engine
