/*
 * Delays a job by posting a task that posts itself again with the time left, until the job may
 * run.
 */
#include "platform/stand_ins/later.h"

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"

namespace brevanta {

void CallLater(double seconds, std::function<void()> job, std::function<bool()> isReady) {
    Current<Tasks>().Post([seconds, job = std::move(job), isReady = std::move(isReady)] {
        const double left = seconds - Current<Clock>().RealDelta();
        // Waiting for isReady may take the time left below zero, so the job then runs as soon as
        // it holds.
        if (left > Clock::kTolerance || (isReady && !isReady())) return CallLater(left, job, isReady);
        job();
    });
}

}  // namespace brevanta
