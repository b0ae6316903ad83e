#pragma once

namespace brevanta {

class FactoryManager;
struct FactoryStage;

/// The opening story, the factory's share of the tutorial's steps, and the tutorial itself on a first run.
void AddTutorialSteps(const FactoryStage& stage, FactoryManager& registry);

}  // namespace brevanta
