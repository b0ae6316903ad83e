#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/single_instance.h"
#include "tutorial/step.h"

namespace brevanta {

/// Which slots of one step hold an object.
struct TutorialStepTransformInfo {
    int step = -1;
    bool isTransformDragFrom = false;
    bool isTransformDragTo = false;
    bool isTransformFollow = false;
    bool isMove = false;
    /// Its index among the checkpoints, or -1.
    int nTransformCheck = -1;
};

/// The scene's copy of the step table. It binds the objects that offer themselves into the steps that name
/// them, and makes a click on a bound button reach the manager.
class TutorialSupporter : public SingleInstance<TutorialSupporter> {
public:
    /// The first step with this number, or null.
    [[nodiscard]] StepRef GetStep(int step) const;

    /// Offers `t`, and what lies below it, to every step. Says whether any took it.
    bool DoYouNeedMyTransform(Object& t);
    [[nodiscard]] std::vector<TutorialStepTransformInfo> WhatStepYouNeedMyTransform(const Object& t) const;

    // Each of these does nothing for an object without a button, or the second time.
    void AdvanceOnClick(Object& target);
    void CheckPointOnClick(Object& target);

    std::vector<StepRef> steps;
    /// What a step's `methodNameIf` can name.
    std::map<std::string, std::function<bool()>, std::less<>> conditions;

private:
    void OnStart() override;
    bool OfferToCheckpoints(Step& step, Object& t);
    bool OfferToOtherSlots(Step& step, Object& t);
    void Listen(Object& target, std::vector<Handle<Object>>& listening, std::function<void(Object&)> action);

    std::vector<Handle<Object>> addedTTransforms;
    std::vector<Handle<Object>> addedT1Transforms;
};

}  // namespace brevanta
