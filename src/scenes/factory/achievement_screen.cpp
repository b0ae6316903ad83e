/*
 * Builds the achievements popup, its button on the HUD and the two effects for a claimed reward,
 * and stores the parts in the AchievementPopup and the top bar. AddAchievements makes the frame
 * and the list first, since the row template and the ads row are placed in the list's content.
 * Texts left empty here are reached later through the stored handles.
 */
#include "engine/anim/authored_tween.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "scenes/factory/goal_screens.h"
#include "scenes/factory/hud.h"
#include "shop/achievement_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

namespace {

// Places give the centre of a part as an offset from its anchor. Measured from the row's right
// edge, the button covers 22 to 230 and the reward 268 to 368. In a row of 1144 the reward
// therefore starts at 776, and the texts have to end before that.
constexpr Vec2 kAwardRowSize{1144, 132};
constexpr Place kRowIcon{{76, 4}, {92, 92}, kLeft};
constexpr Place kRowReward{{-318, 6}, {100, 100}, kRight};
constexpr Place kRowButton{{-126, 2}, {208, 88}, kRight};

/// Straddles the lower edge of a reward.
Text& AddRewardCaption(Object& reward, std::string name) {
    return Caption(reward, std::move(name), "", {{0, 10}, {120, 38}, kBottom}, {30});
}

// The template is hidden and holds a handle to each part that changes from row to row. The gem and
// the booster reward share kRowReward, so they would cover each other if both were shown.
AchievementRow& AddRowTemplate(Object& content) {
    Image& card = Hidden(Plate(content, "RowTemplate", "card", {.size = kAwardRowSize}));
    Object& object = card.Owner();
    AchievementRow& row = object.Add<AchievementRow>();
    row.background = card;

    row.icon = Picture(object, "Icon", "", kRowIcon);
    row.upgradeMark =
        Picture(row.icon->Owner(), "Mark", IconPath("arrow_up"), {{-8, 14}, {52, 52}, kBottomRight}).Owner();
    // Name and tier share one line: the name covers 145 to 595 and the tier 595 to 735. Together
    // they are as wide as the description below, so widening one means narrowing the other.
    row.nameText = Label(object, "Name", "", {{370, 38}, {450, 42}, kLeft}, {34, kLeft});
    row.tierText = Label(object, "Tier", "", {{665, 36}, {140, 34}, kLeft}, {24, kRight, kSoftInk});
    row.descriptionText =
        Label(object, "Description", "", {{440, 4}, {590, 34}, kLeft}, {26, kLeft, kSoftInk});
    row.progressBar = Drive<PowerBar2>(
        Bar(object, "Progress", Tint::Orange, {{440, -33}, {594, 38}, kLeft}, BarText::With));

    row.rewardGem = Picture(object, "RewardGem", IconPath("gems"), kRowReward).Owner();
    row.gemText = AddRewardCaption(*row.rewardGem, "Text");
    row.boosterImage = Picture(object, "RewardBooster", "", kRowReward);
    row.rewardBooster = row.boosterImage->Owner();
    row.timerText = AddRewardCaption(*row.rewardBooster, "Timer");
    row.xNumberText =
        Caption(*row.rewardBooster, "xNumber", "", {{-6, -16}, {72, 38}, kTopRight}, {32, kCenter, kGold});

    row.claimButton = TextButton(object, "ClaimButton", "Claim", Tint::Green, kRowButton);
    return row;
}

// Reads popup.list, so the list has to be set before this is called. The row reuses the places of
// an achievement row, which keeps the icons, rewards and buttons of both kinds in line.
void AddAdsItem(AchievementPopup& popup) {
    Object& row = Hidden(Plate(*popup.list->content, "adsItem", "card", {.size = kAwardRowSize}).Owner());
    popup.adsItem = row;
    Picture(row, "Icon", "shop/tv", {kRowIcon.at, {108, 108}, kLeft});
    Label(row, "Name", "Free gems", {{440, 22}, {590, 42}, kLeft}, {34, kLeft});
    Label(row, "Description", "Watch a short video", {{440, -16}, {590, 34}, kLeft}, {26, kLeft, kSoftInk});
    Pulse(Picture(row, "Reward", IconPath("gems"), kRowReward).Owner(), 1.08f);
    const PriceButtonParts watch = PriceButton(row, "ClaimButton", "", "video", Tint::Blue, kRowButton);
    watch.button.onClick.Bind(popup, &AchievementPopup::ShowPanelAdsFreeGem);
    popup.adsText = watch.price;
}

/// Jumps up from its parent with a burst of stars, and shrinks away.
Object& AddRewardEffect(Object& panel, const std::string& name, float seconds) {
    // The outer box stays where it is and only the inner one moves, so the rise is measured from
    // the origin.
    Object& effect = Hidden(Box(Box(panel, name + "Origin"), name));
    // The duration is captured by value because the tween is built when the effect is enabled,
    // long after this function has returned. The rise and the swelling share the first 70 percent,
    // and the shrinking takes the rest: 1.1 seconds give 0.77 and 0.33.
    const auto rise = [seconds](Object& self) {
        return Tween::Sequence(self)
            .Append(Tween::AnchoredMoveY(self, 110, seconds * 0.7f))
            .Join(Tween::Scale(self, 1.4f, seconds * 0.7f).SetEase(Ease::OutBack))
            .Append(Tween::Scale(self, 0, seconds * 0.3f).SetEase(Ease::InBack));
    };
    effect.Add<AuthoredTween>("Rise", rise, AuthoredTween::Plays::OnEnable).restoresPosition = true;
    Effect(effect, "Sparkles", WhenShown(Sparkles(120)));
    return effect;
}

// Needs stage.controller.topBar, so the top bar has to be built earlier. The button starts hidden
// and the top bar gets the handles to it and to its badge.
void AddEntry(const FactoryStage& stage, AchievementPopup& popup) {
    Button& entry =
        IconButton(stage.hud, "achievementButton", "award", Tint::Orange, hud::kAchievements, "Awards");
    entry.onClick.Bind(popup, &AchievementPopup::ShowPopup);
    stage.controller.topBar->achievementButton = Hidden(entry).Owner();
    stage.controller.topBar->achievementNotice = Badge(entry.Owner(), "achievementNotice");
}

}  // namespace

void AddAchievements(const FactoryStage& stage) {
    Object& root = Layer(stage.popups, "Achievements");
    // The component sits on the layer, and popup.popup is the frame inside it, so switching the
    // frame off leaves the component's own object active.
    AchievementPopup& popup = root.Add<AchievementPopup>();
    stage.controller.achievementPopup = popup;
    const PopupParts frame = PopupFrame(root, "achievementPopup", "Achievements", {1300, 940});
    Object& panel = frame.panel;
    popup.popup = frame.root;
    frame.close.onClick.Bind(popup, &AchievementPopup::ClosePopup);

    popup.totalCountText = AmountPill(panel, "totalCountText", "award", {{10, -104}, {360, 56}, kTop});
    popup.list = ScrollList(panel, "List", {{0, -52}, {1200, 740}}, ScrollView::Direction::Vertical, 10);
    popup.list->content->name = "achieContent";
    popup.rowTemplate = AddRowTemplate(*popup.list->content);
    AddAdsItem(popup);

    popup.getBoosterFx = AddRewardEffect(panel, "getBoosterFx", 0.666f);
    popup.getGemFx = AddRewardEffect(panel, "getGemFx", 1.1f);
    // Icon and amount are offset to either side so that they read as one pair: the icon ends at
    // -10 and the text starts at -6.
    Picture(*popup.getGemFx, "Icon", IconPath("gem"), {{-46, 0}, {72, 72}});
    popup.getGemText = Caption(*popup.getGemFx, "Text", "", {{54, 0}, {120, 60}}, {46, kLeft});

    AddEntry(stage, popup);
}

}  // namespace brevanta
