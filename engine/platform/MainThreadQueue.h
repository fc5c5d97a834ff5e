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
    // The queue the frame loop drains.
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

// The shared queue's entries: host code posts, the Director's owner drains
// once per frame before the frame's callbacks.
void postToMainThread(std::function<void()> fn);
size_t drainMainThreadQueue();

}  // namespace engine
