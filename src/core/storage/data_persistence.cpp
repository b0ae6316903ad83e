/*
 * Runs prepared writes on one shared lane, so that full saves and single saves queue behind each
 * other. The texts are taken in the caller's thread before the job starts; the job itself only
 * writes them.
 */
#include "core/storage/data_persistence.h"

#include <string_view>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"

namespace brevanta {
namespace {

constexpr std::string_view kSaveLane = "save";

bool Attempt(const Tasks::Job& write) {
    try {
        write();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Failed to save data: {}", error.what());
        return false;
    }
}

}  // namespace

bool IDataPersistence::SaveAll() {
    bool isWritten = false;
    Tasks& tasks = Current<Tasks>();
    // The job holds a reference to the local isWritten, so the wait below must come before the
    // return. A write that fails leaves it false.
    tasks.Start(kSaveLane, [write = PrepareSave(), &isWritten] { isWritten = Attempt(write); });
    tasks.WaitUntilIdle();
    return isWritten;
}

void StartFullSave(const std::vector<IDataPersistence*>& services) {
    std::vector<Tasks::Job> writes;
    for (IDataPersistence* service : services) writes.push_back(service->PrepareSave());
    Current<Tasks>().Start(kSaveLane, [writes = std::move(writes)] {
        Log::Info("[Async] Saving data.");
        for (const Tasks::Job& write : writes) {
            if (!Attempt(write)) return;
        }
        Log::Info("[Async] Completed saving data.");
    });
}

}  // namespace brevanta
