#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace brevanta::baker {

/// Spreads loops over the processor's cores. Loops may nest: they share one allowance of threads.
class Workers {
public:
    Workers();

    /// Calls `work` with every index below `count`. If calls throw, the lowest index's exception is rethrown.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    bool TakeSpareThread();

    std::atomic<int> spareThreads_;
};

}  // namespace brevanta::baker
