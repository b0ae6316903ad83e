#pragma once

#include <filesystem>
#include <string>

namespace brevanta {

/// The keys, ids and addresses that belong to whoever publishes the game. docs/settings.md describes them.
struct Settings {
    /// The shipped values, overridden by those of settings.json in the data folder. A mistake in that file is
    /// logged and does not stop the game.
    static Settings Load(const std::filesystem::path& dataFolder);

    std::string packageId;
    std::string attributionKey;
    std::string adServiceKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string testAds;
    std::string testStore;
    std::string siteAddress;
    std::string roomPageAddress;
    std::string storePageAddress;
    std::string socialPageAddress;
    std::string geolocationAddress;
    std::string domain;
    std::string cloudTitleId;
    std::string socialGraphAddress;
    std::string imageHostAddress;
    std::string imageHostClientId;
    std::string testSocial;
    std::string testCloud;
    std::string testGameService;
};

}  // namespace brevanta
