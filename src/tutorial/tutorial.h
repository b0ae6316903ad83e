#pragma once

namespace brevanta {
class Object;
enum class TUTORIALTRACKINGEVENTS;
}  // namespace brevanta

/// What the rest of the game asks of the tutorial and tells it. In a run without a tutorial it counts as
/// done.
namespace brevanta::tutorial {

bool IsDone();
/// The tutorial leads: the player can use only what it shows, and nothing that opens meanwhile. False while a
/// step waits for something done in free play, and once the tutorial is over.
bool IsLeading();
/// It has taken up the saved step and is not over.
bool IsUnderway();
/// The number of the current step; 0 without a tutorial.
int CurrentStep();

/// The player has used this control, which may be what the current step waits for.
void Report(Object& control);

/// The same for an object that can also be dragged: a step that waits for a drag takes no tap, and no other
/// step takes a drop.
void ReportTap(Object& item);
void ReportDrop(Object& item);

/// Sends an analytics event, unless the tutorial is done.
void Track(TUTORIALTRACKINGEVENTS event);

/// Offers an object that was made during play to the steps that name it.
void Offer(Object& target);

}  // namespace brevanta::tutorial
