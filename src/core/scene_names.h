/*
 * Keeps the scene names in one place, so that users share one spelling.
 */
#pragma once

namespace brevanta::scene {

inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kFactory = "FactoryScene";
inline constexpr const char* kRoom = "RoomScene";
inline constexpr const char* kHouseMap = "HouseMapScene";

}  // namespace brevanta::scene
