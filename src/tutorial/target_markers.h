#pragma once

#include <string>
#include <vector>

#include "tutorial/tutorial.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {

/// Offers its object to the tutorial's steps when it appears, and again in every new scene.
class TutorialNeedTransform : public Component {
public:
    void RecheckTutorialTransform() { tutorial::Offer(Owner()); }

private:
    void OnCreate() override { RecheckTutorialTransform(); }
    void OnStart() override;
};

/// For an object that is kept across scene loads: it remembers the slots that held it when it started, and
/// takes them again whenever that scene comes back with a fresh table.
class TutorialStepTransform : public Component {
private:
    void OnStart() override;
    void TakeSlots(const TutorialSupporter& supporter);

    std::vector<TutorialStepTransformInfo> infos;
    std::string sceneOrigin;
};

}  // namespace brevanta
