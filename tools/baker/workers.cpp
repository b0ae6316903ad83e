/*
 * Runs a loop's indexes on the calling thread and on as many helpers as the shared allowance
 * grants. All of them claim indexes from one atomic counter, and exceptions are kept per index
 * until every helper has been joined.
 */
#include "baker/workers.h"

#include <exception>
#include <thread>
#include <vector>

namespace brevanta::baker {

// hardware_concurrency may return 0, which leaves -1 here: no helpers, and the caller does all the
// work.
Workers::Workers() : spareThreads_(static_cast<int>(std::thread::hardware_concurrency()) - 1) {}

bool Workers::TakeSpareThread() {
    // Decrementing first and undoing a failure keeps two threads from taking the same last spare.
    if (spareThreads_-- > 0) return true;
    ++spareThreads_;
    return false;
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Checked again before each index of its own, so this thread picks up helpers that other
        // loops release meanwhile.
        while (next + 1 < count && threads.size() + 1 < count && TakeSpareThread()) {
            threads.emplace_back([&] {
                while (workOnNext()) continue;
                ++spareThreads_;
            });
        }
    } while (workOnNext());

    // While this thread only waits, another may have its core.
    ++spareThreads_;
    // Joins the helpers, which use this function's locals and write to errors.
    threads.clear();
    --spareThreads_;

    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace brevanta::baker
