#pragma once

namespace brevanta {

class FactoryManager;
struct FactoryStage;

/// The tutorial itself, on the first visit to the factory. It comes before all that asks whether it is done.
void AddTutorial();
/// The opening story and the factory's share of the tutorial's steps.
void AddTutorialSteps(const FactoryStage& stage, FactoryManager& registry);

}  // namespace brevanta
