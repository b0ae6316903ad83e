#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/tracking_events.h"
#include "engine/scene/object.h"

namespace brevanta {

/// One step of the tutorial: what it highlights, how the player passes it, and what runs when it begins.
/// Only the five target slots change during play.
struct Step {
    enum class CheckType { ALL, ANY };
    using Action = std::function<void()>;
    /// Gets the index of the step in the table, so that it can fill that step's slots.
    using FindTransformEvent = std::function<void(int)>;
    /// Reports success by setting the manager's `IsUntilCheckPass`.
    using UntilCheckEvent = std::function<void(double)>;

    [[nodiscard]] bool IsCheckpoint() const { return isMultiCheck || isMultiNameCheck; }

    int step = 0;
    /// Where the tutorial goes on when it is resumed on this step.
    int restartStep = 0;

    /// Under the first hole. Using it passes the step.
    Handle<Object> transformToFollow;
    std::vector<Handle<Object>> transformsToCheck;
    /// The two ends of the hand's demonstration.
    Handle<Object> transformDragFrom;
    Handle<Object> transformDragTo;
    /// Under the second hole.
    Handle<Object> transformAllowMove;

    // The same slots by name or path, for objects that offer themselves during play.
    std::vector<std::string> namesToCheck;
    std::string nameToFind;
    std::string nameDragFrom;
    std::string nameDragTo;
    std::string description;
    std::string nameToAllowMove;

    /// The targets have colliders and are not part of an interface.
    bool isNotUI = false;
    /// An author's note, which nothing acts on; as is `isClickToPass`.
    bool isFreezeScreen = false;
    /// Passing the step puts its target's scale back to 1.
    bool isMarkFollow = false;
    bool isClickToPass = false;
    /// Passing also needs `checkBy` to succeed.
    bool isFollowUntil = false;
    /// The arrow points at the step's single checkpoint.
    bool isMarkCheckPoint = false;
    bool isActionFind = false;
    /// Runs `callback` behind a closed mask, and passes by itself after `timeout`.
    bool isAction = false;
    bool isDrag = false;
    bool isMultiCheck = false;
    bool isMultiNameCheck = false;
    /// The player cannot pass it; a timeout, a skip condition or a hook does.
    bool isWait = false;
    bool isNoMask = false;
    bool isActionFindCheck = false;
    bool isNeedCloseAllPopup = false;
    bool isMarkFlipX = false;

    float timeout = 0;
    float dragInterval = 0;
    float checkInterval = 0;
    Vec2 followOffset{0, 0};
    CheckType checkType = CheckType::ALL;

    Action callback;
    FindTransformEvent findTranformCallback;
    FindTransformEvent findCheckpointCallback;
    Action checkIntervalCallback;
    UntilCheckEvent checkBy;
    double untilValue = 0;

    /// While the condition named `methodNameIf` holds, the step is left for `gotoStep`, or else the next.
    bool isCanSkip = false;
    int gotoStep = 0;
    std::string methodNameIf;

    /// Sent when the step is passed.
    TUTORIALTRACKINGEVENTS trackingEvent = TUTORIALTRACKINGEVENTS::None;
    /// Runs before the step is shown.
    Action awakeCallback;
};

/// Shared, because the manager's current step may outlast the scene of its table.
using StepRef = std::shared_ptr<Step>;

}  // namespace brevanta
