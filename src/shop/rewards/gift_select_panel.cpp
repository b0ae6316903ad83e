/*
 * Deals three different gifts to three boxes and pays each one at the moment its box opens. The
 * open count decides the tags, the hint and whether a tap is free or asks for a video. ShowPopup
 * has to come before the taps, since it resets the count, deals the gifts and closes the boxes.
 */
#include "shop/rewards/gift_select_panel.h"

#include <vector>

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/purse.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "shop/boosters.h"
#include "shop/my_money.h"
#include "shop/rewards/video.h"
#include "ui/duration_text.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr const char* kOpenGiftPlacement = "open_gift";
constexpr int kBoosterKinds = 4;

void Reveal(const GiftSelectPanel::Box& box, SpriteRef picture, std::string_view title,
            const std::string& number, const std::string& xNumber = "") {
    box.picture->sprite = std::move(picture);
    box.title->SetText(std::string(title));
    box.number->SetText(number);
    box.xNumber->SetText(xNumber);
}

}  // namespace

void GiftSelectPanel::ShowPopup() {
    Owner().SetActive(true);
    SetOpenCount(0);
    Shuffle();
    for (const Box& box : boxes) {
        box.button->SetActive(true);
        box.contents->SetActive(false);
    }
}

void GiftSelectPanel::ClosePopup() {
    Owner().SetActive(false);
}

// Draws without putting back, so each gift lands in exactly one box. The upper bound of Int is
// excluded: with three gifts left the index is 0, 1 or 2, and the last box takes what remains.
// There must be no more boxes than gifts, or the draw would run on an empty list.
void GiftSelectPanel::Shuffle() {
    Random& random = Current<Random>();
    std::vector left{Gift::Coins, Gift::Gems, Gift::Booster};
    for (Box& box : boxes) {
        const auto taken = left.begin() + random.Int(0, static_cast<int>(left.size()));
        box.gift = *taken;
        left.erase(taken);
    }
    // Yields 1 to 4, since the bound 5 is excluded.
    booster = random.Int(1, kBoosterKinds + 1);
}

void GiftSelectPanel::SetOpenCount(int count) {
    openCount = count;
    for (const Box& box : boxes) {
        box.freeTag->SetActive(count == 0);
        box.videoTag->SetActive(count > 0);
    }
    hintText->SetText(count == 0          ? "Coins, gems or a booster? Your first pick is free!"
                      : count < kBoxCount ? "Watch a short video to open another box."
                                          : "All three are yours. Enjoy!");
}

void GiftSelectPanel::OpenGift(int index) {
    if (openCount == 0) {
        // Counting before paying sends the next tap down the video branch.
        SetOpenCount(1);
        GetGift(index);
    } else if (MyMoney::Instance()->CanShowVideoAds()) {
        // The box opens only in this callback, so it stays closed when the video does not pay. The
        // count is read when the video pays, not when the box is tapped.
        RequestVideo(*this, kOpenGiftPlacement, [this, index] {
            SetOpenCount(openCount + 1);
            GetGift(index);
            MyAppmetrica::Instance()->LogAdsVideo(kOpenGiftPlacement);
        });
    }
}

void GiftSelectPanel::GetGift(int index) {
    // Throws for an index outside 0 to 2.
    const Box& box = boxes.at(index);
    box.button->SetActive(false);
    box.contents->SetActive(true);
    PlaySound(box.gift == Gift::Coins ? &SoundManager::getCoinSound : &SoundManager::getGemSound);
    switch (box.gift) {
        case Gift::Coins:
            Reveal(box, LoadSprite("kit/icon/coins"), "Coins", FormatAmount(GetCoin()));
            return AddCoins(GetCoin());
        case Gift::Gems:
            Reveal(box, LoadSprite("kit/icon/gems"), "Gems", std::to_string(GetGem()));
            return AddGems(GetGem());
        case Gift::Booster: return PayBooster(box);
    }
}

void GiftSelectPanel::PayBooster(const Box& box) const {
    const auto kind = static_cast<BoosterKind>(booster);
    // Looks up the ".1" row of the kind: a booster of 3 asks for "Booster_3.1".
    const Booster* row = Current<BoosterScriptable>().Find(fmt::format("Booster_{}.1", booster));
    // Without a row, the box shows only picture and name, and no booster is added.
    if (!row) return Reveal(box, BoosterPicture(kind), BoosterName(kind), "");

    const bool multiplies = kind == BoosterKind::Output || kind == BoosterKind::AutoTap;
    Reveal(box, row->sprite, BoosterName(kind), ShortDuration(row->time),
           multiplies ? fmt::format("x{}", row->x) : "");
    AddBoosterHave(row->id);
}

}  // namespace brevanta
