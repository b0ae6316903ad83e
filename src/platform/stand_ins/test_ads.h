#pragma once

#include <optional>

#include "platform/ad_service.h"
#include "platform/stand_ins/service_mode.h"

namespace brevanta {

/// An advertisement service whose advertisements are a few seconds of a placeholder. It keeps the state and
/// the time; a screen shows what `Playing` says and passes on the player's taps.
class TestAds final : public AdService {
public:
    /// How long an advertisement of either format lasts, in real seconds.
    static constexpr double kSeconds = 4;

    struct Advertisement {
        AdFormat format = AdFormat::Rewarded;
        double secondsLeft = kSeconds;
    };

    explicit TestAds(ServiceMode startMode) : mode(startMode) {}

    void Initialize(std::string_view key) override;
    [[nodiscard]] AdUnit& Unit(AdFormat format, std::string_view unitId) override;

    [[nodiscard]] const std::optional<Advertisement>& Playing() const { return playing_; }
    void Click();
    /// Ends the advertisement early, which earns nothing.
    void Close();

    ServiceMode mode;

private:
    class Slot final : public AdUnit {
    public:
        Slot(TestAds& service, AdFormat format) : service_(service), format_(format) {}

        void Load() override;
        [[nodiscard]] bool IsReady() const override { return isLoaded_ && !service_.playing_; }
        void Show() override;

    private:
        TestAds& service_;
        AdFormat format_;
        bool isLoaded_ = false;
    };

    AdUnit& SlotOf(AdFormat format);
    void Play(AdFormat format);
    void TickNextFrame();

    Slot interstitial_{*this, AdFormat::Interstitial};
    Slot rewarded_{*this, AdFormat::Rewarded};
    std::optional<Advertisement> playing_;
    bool isTicking_ = false;
};

}  // namespace brevanta
