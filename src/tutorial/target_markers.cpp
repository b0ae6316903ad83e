/*
 * Puts objects of the scene into the target slots of the tutorial's steps. One component offers
 * its object to the supporter anew each time; the other asks once, at its start, keeps the answer
 * and writes the slots itself when its scene is reported again.
 */
#include "tutorial/target_markers.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace brevanta {

void TutorialNeedTransform::OnStart() {
    RecheckTutorialTransform();
    Current<Scenes>().changed.Add(*this, [this](const std::string&) { RecheckTutorialTransform(); });
}

void TutorialStepTransform::OnStart() {
    if (!TutorialSupporter::Instance()) return;
    infos = TutorialSupporter::Instance()->WhatStepYouNeedMyTransform(Owner());
    sceneOrigin = Current<Scenes>().ActiveName();
    Current<Scenes>().changed.Add(*this, [this](const std::string& scene) {
        if (scene == sceneOrigin && TutorialSupporter::Instance()) TakeSlots(*TutorialSupporter::Instance());
    });
}

void TutorialStepTransform::TakeSlots(const TutorialSupporter& supporter) {
    for (const TutorialStepTransformInfo& info : infos) {
        const StepRef step = supporter.GetStep(info.step);
        if (!step) continue;
        if (info.nTransformCheck >= 0) {
            auto& checkpoints = step->transformsToCheck;
            // The list only grows, so slots filled by others stay: with one entry and an
            // nTransformCheck of 2 it gets three, the middle one empty until something fills it.
            checkpoints.resize(std::max<std::size_t>(checkpoints.size(), info.nTransformCheck + 1));
            checkpoints[info.nTransformCheck] = Owner();
        }
        if (info.isTransformFollow) step->transformToFollow = Owner();
        if (info.isTransformDragTo) step->transformDragTo = Owner();
        if (info.isTransformDragFrom) step->transformDragFrom = Owner();
        if (info.isMove) step->transformAllowMove = Owner();
    }
}

}  // namespace brevanta
