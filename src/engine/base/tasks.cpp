/*
 * Runs jobs on named lanes, each with its own worker thread, and collects work for `RunPosted`.
 * One mutex guards the queues, the count of unfinished jobs and the posted list; one condition
 * variable wakes both the workers and whoever waits until idle.
 */
#include "engine/base/tasks.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/fault.h"

namespace brevanta {

struct Tasks::State {
    struct Lane {
        std::deque<Job> waiting;
        std::jthread worker;
    };

    void Work(Lane& lane, const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait returns the predicate's value even after a stop request, so a worker leaves
        // only when its lane is empty.
        while (changed.wait(lock, stop, [&] { return !lane.waiting.empty(); })) {
            Job job = std::move(lane.waiting.front());
            lane.waiting.pop_front();
            // Jobs run without the lock, so other lanes go on and a job may call `Post`.
            lock.unlock();
            const std::exception_ptr fault = Attempt(std::move(job));
            lock.lock();
            // Posted under the same lock that lowers the count, so a caller that waits until idle
            // and then runs the posted jobs meets the fault.
            if (fault) posted.emplace_back([fault] { std::rethrow_exception(fault); });
            --unfinished;
            changed.notify_all();
        }
    }

    static std::exception_ptr Attempt(Job job) {
        try {
            job();
            return nullptr;
        } catch (const std::exception&) {
            return std::current_exception();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    int unfinished = 0;
    std::vector<Job> posted;
    // Declared last and so destroyed first: the workers are joined while the mutex and the
    // condition variable still exist. Map nodes do not move, so a worker can keep a reference to
    // its lane.
    std::map<std::string, Lane, std::less<>> lanes;
};

Tasks::Tasks() : state_(std::make_unique<State>()) {}

Tasks::~Tasks() {
    WaitUntilIdle();
}

void Tasks::Start(std::string_view name, Job job) {
    const std::scoped_lock lock(state_->mutex);
    State::Lane& lane = state_->lanes[std::string(name)];
    lane.waiting.push_back(std::move(job));
    ++state_->unfinished;
    if (!lane.worker.joinable()) {
        lane.worker = std::jthread(
            [state = state_.get(), &lane](const std::stop_token& stop) { state->Work(lane, stop); });
    }
    state_->changed.notify_all();
}

void Tasks::Post(Job job) {
    const std::scoped_lock lock(state_->mutex);
    state_->posted.push_back(std::move(job));
}

void Tasks::RunPosted() {
    std::unique_lock lock(state_->mutex);
    // The list is swapped out before the jobs run, so whatever they post waits for the next call.
    const std::vector<Job> jobs = std::exchange(state_->posted, {});
    lock.unlock();
    for (const Job& job : jobs) Guarded("a task", job);
}

void Tasks::WaitUntilIdle() {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->unfinished == 0; });
}

}  // namespace brevanta
