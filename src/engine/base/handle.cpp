/*
 * Ties each `Tracked` to a counted `Lifeline` that can outlive it, and during a copying leads from
 * an original's to its copy's.
 */
#include "engine/base/handle.h"

#include <stdexcept>

#include "engine/base/fault.h"

namespace brevanta {

void Lifeline::Release(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

Tracked::Tracked() : lifeline_(Lifeline::Hold(new Lifeline{this})) {}

// After `Copying::Include` the twin already exists, so what holds it reaches the copy once that is
// built.
Tracked::Tracked(const Tracked& original)
    : lifeline_(Lifeline::Hold(original.lifeline_->twin ? original.lifeline_->twin : new Lifeline)) {
    lifeline_->target = this;
}

Tracked::~Tracked() {
    // The remaining holders then find no target.
    lifeline_->target = nullptr;
    Lifeline::Release(lifeline_);
}

void ThrowEmptyHandle(const std::type_info& type) {
    throw std::logic_error("The " + TypeName(type) + " is gone or was never set");
}

void Copying::Include(const Tracked& original) {
    originals_.push_back(original.lifeline_);
    original.lifeline_->twin = Lifeline::Hold(new Lifeline);
}

Copying::~Copying() {
    for (Lifeline* original : originals_) Lifeline::Release(std::exchange(original->twin, nullptr));
}

}  // namespace brevanta
