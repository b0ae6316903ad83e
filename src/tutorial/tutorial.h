#pragma once

namespace brevanta {
class Object;
}

/// What the rest of the game asks of the tutorial and tells it. In a run without a tutorial it counts as
/// done.
namespace brevanta::tutorial {

bool IsDone();
/// The number of the current step; 0 without a tutorial.
int CurrentStep();

/// The player has used this control, which may be what the current step waits for.
void Report(Object& control);

/// Offers an object that was made during play to the steps that name it.
void Offer(Object& target);

}  // namespace brevanta::tutorial
