/*
 * Copies the state of the test advertisement and the test store onto their sheets in each late
 * update. A sheet is active exactly while its service has something to show, and its contents are
 * written only then.
 */
#include "shop/test_sheets.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/gfx/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "platform/stand_ins/test_ads.h"
#include "platform/stand_ins/test_store.h"

namespace brevanta {

TestAds* TestAdSheet::Service() {
    return dynamic_cast<TestAds*>(Run::Find<AdService>());
}

void TestAdSheet::OnLateUpdate() {
    const auto& playing = Service()->Playing();
    sheet->SetActive(playing.has_value());
    const int seconds = playing ? SaturateToInt(std::ceil(playing->secondsLeft)) : 0;
    // The exchange comes before the early return, so the count falls back to 0 when nothing plays
    // and the next advertisement writes its texts at once. With 4.2 seconds left it shows 5.
    const bool isNewSecond = std::exchange(shownSeconds_, seconds) != seconds;
    if (!playing) return;

    progress->SetFillAmount(static_cast<float>(1 - playing->secondsLeft / TestAds::kSeconds));
    if (!isNewSecond) return;
    const bool isRewarded = playing->format == AdFormat::Rewarded;
    statusText->SetText(fmt::format("{} in {}s", isRewarded ? "Reward" : "Back to the game", seconds));
    hintText->SetText(isRewarded ? "Closing it early gives no reward." : "You can close it at any time.");
}

TestStore* TestStoreSheet::Service() {
    return dynamic_cast<TestStore*>(Run::Find<AppStore>());
}

void TestStoreSheet::OnLateUpdate() {
    const auto& offered = Service()->Offered();
    sheet->SetActive(offered.has_value());
    if (!offered) return;
    productText->SetText(offered->title);
    priceText->SetText(offered->localizedPrice);
}

}  // namespace brevanta
