/*
 * Keeps track of the one run under way and ends its parts, latest first. `Admit` throws before
 * `Provide` lets go of the instance, so a refused one is still destroyed by its `unique_ptr`.
 */
#include "engine/base/run.h"

#include <stdexcept>

#include "engine/base/fault.h"

namespace brevanta {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run() {
    if (currentRun) throw std::logic_error("A run is already under way");
    currentRun = this;
}

Run::~Run() {
    while (!endings_.empty()) {
        // Taken off the list before it is called, since a destructor may ask for a part that is
        // made on first use, which appends another ending.
        const Ending ending = endings_.back();
        endings_.pop_back();
        ending();
    }
    currentRun = nullptr;
}

void Run::Admit(const std::type_info& type, bool isTaken, Ending ending) {
    if (!currentRun) throw std::logic_error(TypeName(type) + " is needed outside a run");
    if (isTaken) throw std::logic_error("The run already has its " + TypeName(type));
    currentRun->endings_.push_back(ending);
}

void Run::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("The run was given no " + TypeName(type));
}

}  // namespace brevanta
