#pragma once
// Work handed to the game thread by other threads (a host report such as a
// rewarded video arrives on a host thread). Posting only locks a queue;
// the frame loop runs everything posted once per frame, at frame start,
// on the game thread. A function posted while the queue drains runs in the
// next frame, so a function that posts again cannot stall a frame.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // The queue of the calling thread's frame loop. A host call made on the
    // game thread keeps this reference and posts to it from its own thread.
    static MainThreadQueue& getInstance();

    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void post(std::function<void()> fn);
    // Game thread: runs what was posted before the call, in posting order.
    // Answers how many functions ran.
    size_t drain();
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

// Drains the calling thread's queue; the back end calls it once per frame
// before the frame's callbacks. Host code posts through the queue the game
// thread handed it (getInstance() on that thread), never through its own.
size_t drainMainThreadQueue();

}  // namespace engine
