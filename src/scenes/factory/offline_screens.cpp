/*
 * Builds the two popups for earnings made while the player was away: the offer with its four ways
 * to collect, and the congratulation that lists what was brought in. Both hang under one layer
 * that carries the CheckingGoldOffline component, so the component stays active when either popup
 * is hidden. The functions here create the widgets and store them in the component, which supplies
 * the amounts and handles each button.
 */
#include "scenes/factory/offline_screens.h"

#include "factory/checking_gold_offline.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {
namespace {

using namespace kit;

// One text for three places, so they cannot drift apart: the gem price of doubling, the gem bonus
// on the first video button, and the gem count in the congratulation.
const std::string kGemsText = std::to_string(CheckingGoldOffline::kGems);

void AddEarnings(CheckingGoldOffline& checker, Object& panel) {
    Object& well = Plate(panel, "Earnings", "inset", {{0, 20}, {1240, 220}}).Owner();
    Object& row = Row(well, "Materials", {.size = {1220, 190}}, 8);
    // Materials count from 1 and the arrays from 0, so material 1 fills entry 0 of both. The row
    // is 1220 wide and takes eight tiles, as 8 * 144 + 7 * 8 = 1208; a ninth would need 1360.
    for (int material = 1; material <= kMaterialCount; ++material) {
        Object& tile = Plate(row, std::string(MaterialName(material)), "card", {.size = {144, 188}}).Owner();
        checker.materialImages[material - 1] =
            Picture(tile, "Icon", MaterialIcon(material), {{0, 28}, {104, 104}}).Owner();
        checker.materialTexts[material - 1] = Label(tile, "Amount", "", {{0, -52}, {126, 44}}, {34});
    }
}

void AddClaims(CheckingGoldOffline& checker, Object& panel) {
    // Slots 0 to 3 have their centres at -471, -157, 157 and 471, which is even about the middle.
    // The step of 314 less the width of 298 leaves a gap of 16.
    const auto place = [](int slot) { return Place{{-471.f + 314.f * slot, 116}, {298, 124}, kBottom}; };
    // Makes one of the three multiplying buttons and returns it, so that the caller can keep those
    // the checker needs later. The claim to run is passed as a member pointer.
    const auto offer = [&](const char* name, const char* word, const char* icon, std::string price, Tint tint,
                           int slot, void (CheckingGoldOffline::*claim)()) -> Button& {
        const PriceButtonParts parts = PriceButton(panel, name, word, icon, tint, place(slot));
        parts.price.SetText(price);
        parts.button.onClick.Bind(checker, claim);
        return parts.button;
    };
    checker.gemX2Button = offer("gemX2Button", "Collect x2", "gem", kGemsText, Tint::Blue, 0,
                                &CheckingGoldOffline::ClaimDoubleForGems);
    checker.adsX2Button = offer("adsX2Button", "Collect x2", "video", "Watch", Tint::Purple, 1,
                                &CheckingGoldOffline::ClaimDoubleForVideo);
    offer("adsX3Button", "Collect x3", "video", "Watch", Tint::Pink, 2,
          &CheckingGoldOffline::ClaimTripleForVideo);

    // The pill is attached to the first video button, so adsX2Button has to be assigned before
    // this point.
    Object& bonus =
        Pulse(Plate(checker.adsX2Button->Owner(), "Bonus", "pill", {{-52, 16}, {124, 48}, kTopRight}).Owner(),
              1.06f);
    Label(bonus, "Text", "+" + kGemsText, {{-18, 1}, {64, 40}}, {28});
    // The icon's object is kept by itself, apart from the amount beside it, so the checker can
    // reach the gem without the text.
    checker.gemFxObject = Picture(bonus, "gemFxObject", IconPath("gem"), {{34, 0}, {44, 44}}).Owner();

    checker.claimButton = TextButton(panel, "claimButton", "Collect", Tint::Green, place(3));
    checker.claimButton->onClick.Bind(checker, &CheckingGoldOffline::Claim);
    PopIn(checker.claimButton->Owner(), 0.5f);
}

void AddOffer(CheckingGoldOffline& checker) {
    const PopupParts frame = PopupFrame(checker.Owner(), "offLineGoldPopup", "Welcome back!", {1360, 760});
    Object& panel = frame.panel;
    checker.offLineGoldPopup = frame.root;
    checker.closeButton = frame.close;
    // Closing the offer claims the earnings just as Collect does, so a player who dismisses the
    // popup goes through the same path.
    frame.close.onClick.Bind(checker, &CheckingGoldOffline::Claim);

    Bob(Picture(panel, "Moon", IconPath("moon"), {{-440, 220}}).Owner(), {0, 10}, 1.4f);
    checker.timeAwayText = Label(panel, "timeAwayText", "", {{120, 244}, {900, 60}}, {44, kLeft});
    Label(panel, "Message", "Your machines kept working. Here is what they made!", {{120, 188}, {900, 44}},
          {32, kLeft, kSoftInk});
    AddEarnings(checker, panel);
    // The checker gets the object instead of the Text, which is enough to show or hide the tip;
    // its wording is fixed here.
    checker.noticeText =
        Label(panel, "noticeText", "Tip: an Output Boost multiplies what your machines make while it runs.",
              {{0, -120}, {1200, 40}}, {28, kCenter, kSoftInk})
            .Owner();
    AddClaims(checker, panel);
}

void AddCongratulation(CheckingGoldOffline& checker) {
    const PopupParts frame =
        PopupFrame(checker.Owner(), "offearnX2Congratulation", "Congratulations!", {1180, 620});
    Object& panel = frame.panel;
    checker.offearnX2Congratulation = frame.root;
    Image& board = Board(panel, "Headline", {{0, 170}, {1000, 100}});
    checker.congratulationText = Caption(board.Owner(), "congratulationText", "", {.size = {960, 80}}, {58});

    // The row of 1040 has room for nine icons, as 9 * 108 + 8 * 6 = 1020, and the gems need one of
    // those places after the materials.
    Object& row = Row(Plate(panel, "Earnings", "inset", {{0, 14}, {1060, 180}}).Owner(), "Icons",
                      {{0, 20}, {1040, 110}}, 6);
    const Place icon{.size = {108, 108}};
    for (int material = 1; material <= kMaterialCount; ++material) {
        Object& picture =
            Picture(row, std::string(MaterialName(material)), MaterialIcon(material), icon).Owner();
        // What it brought in, under it.
        checker.x2MaterialTexts[material - 1] =
            Label(picture, "Amount", "", {{0, -24}, {112, 40}, kBottom}, {30});
        checker.x2MaterialImages[material - 1] = picture;
    }
    Object& gems = Picture(row, "Gems", IconPath("gem"), icon).Owner();
    Caption(gems, "Text", "+" + kGemsText, {{0, 4}, {100, 44}, kBottom}, {36});
    // The gems take the last entry, so x2MaterialImages must be at least one longer than the
    // number of materials. With equal lengths this would overwrite the last material's picture.
    // The gems have no entry in x2MaterialTexts, because their amount is already written here.
    checker.x2MaterialImages.back() = gems;

    Button& ok = TextButton(panel, "confirmButton", "Great!", Tint::Green, {{0, 112}, {340, 104}, kBottom});
    for (Button* button : {&ok, &frame.close})
        button->onClick.Bind(checker, &CheckingGoldOffline::CloseCongratulation);
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 60});
}

}  // namespace

void AddOfflineEarnings(const FactoryStage& stage) {
    CheckingGoldOffline& checker = Layer(stage.dialogs, "CheckingGoldOffline").Add<CheckingGoldOffline>();
    AddOffer(checker);
    AddCongratulation(checker);
}

}  // namespace brevanta
