/*
 * Hands work from other threads to the main thread through one queue guarded by a mutex. Post
 * appends to it, and Drain takes the whole batch and runs it in posting order.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct PostQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // The thread that first touches the queue counts as the main one until Reset() replaces it
    // with its caller.
    std::thread::id mainThread = std::this_thread::get_id();
};

PostQueue& Queue() {
    static PostQueue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Queue().mainThread; }

void MainThread::Drain() {
    auto& q = Queue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapped out so that the work runs without the lock: it may call Post itself, and what it
        // posts waits for the next Drain.
        batch.swap(q.pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (...) {
            detail::ReportCallbackException("main-thread continuation", std::current_exception());
        }
    }
}

void MainThread::Reset() {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
    q.mainThread = std::this_thread::get_id();
}

std::size_t MainThread::PendingCount() {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    return q.pending.size();
}

}  // namespace engine
