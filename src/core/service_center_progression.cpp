/*
 * Applies the progression rules to the player record and keeps the latest results for display.
 * Gains in house value pass through AddHouseValue, which also refreshes the level and its bounds.
 * Upgrade and fame figures are worked out from the record at each call, so they cannot go stale.
 */
#include "core/progression.h"
#include "core/service_center.h"

namespace brevanta {

// Stores the level in the record but the bounds only in the hub, so it must run once after
// loading. The value itself is not stored. The record's own level is left behind on purpose of
// GetLevelUp: with level 4 and a house level of 5 it reports 1 until ResetLevelUp.
int ServiceCenter::CalculateHouseValueLevel(double value) {
    const progression::HouseLevel reached = progression::HouseLevelAt(value);
    currentMinHouseValue = reached.lower;
    currentMaxHouseValue = reached.upper;
    currentHouseValueLevel = reached.level;
    playerData->houseValue.level = reached.level;
    return reached.level;
}

// Uses the bounds of the last CalculateHouseValueLevel call. With bounds 100 and 300, a value of
// 150 is 50 out of 200.
float ServiceCenter::GetHouseValueProgress(double value) const {
    return progression::Progress(value - currentMinHouseValue, currentMaxHouseValue - currentMinHouseValue);
}

double ServiceCenter::GetHouseValueFromMachine(int machineId, int machineLevel) {
    return progression::HouseValueFromMachine(machineId, machineLevel);
}

void ServiceCenter::AddHouseValueFromMachine(int machineId, int machineLevel) {
    AddHouseValue(progression::HouseValueFromMachine(machineId, machineLevel));
}

void ServiceCenter::AddHouseValueFromGarden(int gardenUpgradeId, int gardenUpgradeLevel) {
    AddHouseValue(progression::HouseValueFromGarden(gardenUpgradeId, gardenUpgradeLevel));
}

// The value must grow before the level is worked out, or the level would lag one gain behind.
void ServiceCenter::AddHouseValue(double gain) {
    playerData->houseValue.value += gain;
    CalculateHouseValueLevel(playerData->houseValue.value);
}

float ServiceCenter::GetCurrentFactoryUpgrade1Value() const {
    return progression::FactoryUpgrade1Value(playerData->factoryUpgrade1Level.value);
}

// Looks one level ahead without changing the record: at level 3 it asks for the value of level 4.
float ServiceCenter::GetNextFactoryUpgrade1Value() const {
    return progression::FactoryUpgrade1Value(playerData->factoryUpgrade1Level.value + 1);
}

float ServiceCenter::GetCurrentFactoryUpgrade2Value() const {
    return progression::FactoryUpgrade2Value(playerData->factoryUpgrade2Level.value);
}

float ServiceCenter::GetNextFactoryUpgrade2Value() const {
    return progression::FactoryUpgrade2Value(playerData->factoryUpgrade2Level.value + 1);
}

float ServiceCenter::GetCurrentFactoryUpgrade4Value() const {
    return progression::FactoryUpgrade4Value(playerData->factoryUpgrade4Level.value);
}

float ServiceCenter::GetNextFactoryUpgrade4Value() const {
    return progression::FactoryUpgrade4Value(playerData->factoryUpgrade4Level.value + 1);
}

int ServiceCenter::GetFameCountInCurrentPrestige() const {
    return progression::FameBeyond(playerData->fameCount, playerData->prestigeCount);
}

int ServiceCenter::GetCurrentPrestigeStep() const {
    return progression::FameForStep(playerData->prestigeCount);
}

bool ServiceCenter::IsFameEnoughInPrestige(int prestige) const {
    // Exactly 0 beyond the requirement counts as enough.
    return progression::FameBeyond(playerData->fameCount, prestige) >= 0;
}

// Unlike the house level, nothing here reaches the record. Until the first call the getters report
// level 1 with 0 experience.
int ServiceCenter::CalculateExpLevel(double exp) {
    const progression::ExpLevel reached = progression::ExpLevelAt(exp);
    currentExp = reached.exp;
    currentMaxExp = reached.maxExp;
    currentLevel = reached.level;
    return reached.level;
}

}  // namespace brevanta
