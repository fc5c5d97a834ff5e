#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::MainThreadQueue;

// Work posted from another thread runs only when the game thread drains,
// on the game thread, in posting order.
TEST(MainThreadQueueTest, PostedWorkRunsAtDrainOnDrainingThread) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread host([&] {
        for (int i = 0; i < 3; ++i) {
            queue.post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
        }
    });
    host.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(queue.pendingCount(), 3u);

    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.drain(), 0u);
}

// Posts racing from several threads are neither lost nor run twice.
TEST(MainThreadQueueTest, ConcurrentPostsAllRunOnce) {
    constexpr int kThreads = 4, kPosts = 1000;
    MainThreadQueue queue;
    std::vector<int> perThread(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) queue.post([&, t] { ++perThread[t]; });
        });
    }
    // Drain while the posters run: nothing may be dropped at the swap.
    size_t ran = 0;
    while (ran < size_t{kThreads * kPosts}) ran += queue.drain();
    for (auto& th : threads) th.join();
    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_EQ(perThread, std::vector<int>(kThreads, kPosts));
}

// A function that posts again runs its follow-up in the next frame, so a
// reposting function cannot hold one frame forever.
TEST(MainThreadQueueTest, PostDuringDrainWaitsForNextDrain) {
    MainThreadQueue queue;
    int followUps = 0;
    queue.post([&] { queue.post([&] { ++followUps; }); });
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(followUps, 0);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(followUps, 1);
}

// The shared queue the frame loop drains is the one host code posts to.
// A host thread posts through the queue its game thread handed it; the
// work runs when that thread's frame loop drains, and a game on another
// thread never runs it.
TEST(MainThreadQueueTest, EachThreadDrainsOnlyItsOwnQueue) {
    engine::drainMainThreadQueue();
    MainThreadQueue& gameQueue = MainThreadQueue::getInstance();
    bool ran = false;
    std::thread host([&] { gameQueue.post([&] { ran = true; }); });
    host.join();
    size_t drainedElsewhere = 0;
    std::thread otherGame([&] { drainedElsewhere = engine::drainMainThreadQueue(); });
    otherGame.join();
    EXPECT_EQ(drainedElsewhere, 0u);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine::drainMainThreadQueue(), 1u);
    EXPECT_TRUE(ran);
}

}  // namespace
