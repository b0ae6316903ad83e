#pragma once

#include "scenes/factory/factory_scene.h"

namespace brevanta {

/// After the order panel, whose first pickup orders start the line.
void AddQuestPanel(const FactoryStage& stage);

// These two after the top bar, which says when their entries show.
void AddAchievements(const FactoryStage& stage);
void AddRunningBoosters(const FactoryStage& stage);

void AddNotificationReward(const FactoryStage& stage);

}  // namespace brevanta
