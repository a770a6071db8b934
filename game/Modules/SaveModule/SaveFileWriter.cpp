/*
 * Runs file writes on one background thread, started by the first Enqueue. At most one job is
 * being written and one is waiting, and a new job takes the waiting one's place along with its
 * callbacks. The mutex guards the waiting job and both flags, while the write itself runs outside
 * it, so callers can enqueue during slow disk work.
 */
#include "game/Modules/SaveModule/SaveFileWriter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/MainThread.h"
#include "game/Modules/SaveModule/BaseSaveWrapper.h"

namespace Vornay {

namespace {

struct Job {
    // Borrowed, not owned: the wrapper must outlive the write.
    BaseSaveWrapper* wrapper;
    std::string fileName;
    std::vector<std::uint8_t> bytes;
    std::vector<SaveFileWriter::Done> done;
};

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            // Changed under the lock, so the worker cannot miss the wake-up between testing its
            // condition and going to sleep. A job still waiting is written before the join
            // returns.
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Enqueue(Job job) {
        {
            std::lock_guard lock(mutex_);
            // Example: while A is being written, B, C and D arrive; only D is written next, and
            // the callbacks of B, C and D all get D's result.
            if (pending_) {
                // The newer state replaces the older one; both callers hear the write's result.
                for (auto& d : pending_->done) job.done.insert(job.done.begin(), std::move(d));
            }
            pending_ = std::move(job);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !busy_; });
    }

private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || pending_; });
                if (!pending_) return;  // stopping with nothing left to write
                job = std::move(*pending_);
                pending_.reset();
                // Set under the same lock that empties the slot, so WaitIdle never sees a taken
                // job as idle.
                busy_ = true;
            }
            std::string error;
            const bool ok = job.wrapper->Write(job.bytes, job.fileName, error);
            bool stopping = false;
            {
                std::lock_guard lock(mutex_);
                stopping = stop_;
            }
            // During shutdown the results are dropped instead of being posted to the main thread.
            if (!stopping) {
                for (auto& d : job.done) {
                    if (d) engine::MainThread::Post([d = std::move(d), ok, error] { d(ok, error); });
                }
            }
            {
                // Cleared only after the callbacks are posted, so whoever returns from WaitIdle
                // knows the results are already queued.
                std::lock_guard lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void SaveFileWriter::Enqueue(BaseSaveWrapper& wrapper, std::string fileName, std::vector<std::uint8_t> bytes, Done done) {
    Job job{&wrapper, std::move(fileName), std::move(bytes), {}};
    job.done.push_back(std::move(done));
    TheWorker().Enqueue(std::move(job));
}

void SaveFileWriter::WaitIdle() { TheWorker().WaitIdle(); }

}  // namespace Vornay
