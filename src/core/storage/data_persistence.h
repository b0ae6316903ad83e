#pragma once

#include <functional>
#include <vector>

#include "core/service.h"

namespace brevanta {

/// A service that writes what it holds to storage. Saves are written one after the other, in the order in
/// which they were started. One that fails is logged and leaves the old files.
class IDataPersistence : public virtual IService {
public:
    /// Returns when the writing is over, and says whether it worked.
    bool SaveAll();

    /// Takes down the texts as they are now, and gives the job that writes them. The job may run on any
    /// thread and throws `std::system_error` when it fails.
    [[nodiscard]] virtual std::function<void()> PrepareSave() = 0;
};

/// Saves the services in the background, in order, as far as the first that fails.
void StartFullSave(const std::vector<IDataPersistence*>& services);

}  // namespace brevanta
