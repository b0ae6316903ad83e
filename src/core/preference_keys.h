#pragma once

#include <string_view>

/// The keys of the preferences that saving depends on, or that several classes share.
namespace brevanta::preference {

/// The backup copy of the player record, and its seconds of play.
inline constexpr std::string_view kBackup = "SAVE_PLANB";
inline constexpr std::string_view kBackupClock = "OnscreenTimer";
/// The moment the factory was last left.
inline constexpr std::string_view kFactoryOfflineTimer = "factoryOfflineTimer";
inline constexpr std::string_view kUniqueId = "UNIQUEID";
/// 1 once this install may upload its record to the cloud.
inline constexpr std::string_view kCanSync = "CanSync";
/// The player's id on the social network; empty until this install has logged in.
inline constexpr std::string_view kSocialId = "PLAYERFBID";
/// 1 once the player has paid to be rid of interstitials.
inline constexpr std::string_view kAdsRemoved = "AdsRemoved";
/// 1 once the player has bought a booster card after the tutorial.
inline constexpr std::string_view kBoughtBooster = "BuyBoosterAfterTutorial";
/// How often the bank was left without a purchase; -1 for good after one.
inline constexpr std::string_view kIdleBankVisits = "JustWatchBankShow";

}  // namespace brevanta::preference
