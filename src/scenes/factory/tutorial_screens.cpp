/*
 * Builds the factory's tutorial: the opening story, a table of numbered steps and the conditions
 * that steps refer to by name. AddTutorialSteps registers the conditions on a TutorialSupporter,
 * gathers the steps from one function per chapter, and hands over the whole table at the end.
 * Targets held as handles are taken while the table is built, so the screens have to exist by
 * then; targets that change during play are looked up by a step's awakeCallback. Conditions and
 * callbacks read the player's state when they run, not when they are made.
 */
#include "scenes/factory/tutorial_screens.h"

#include <array>

#include "core/service_center.h"
#include "engine/widgets/scroll_view.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/machines/new_machine_popup.h"
#include "factory/machines/upgrade_machine_popup.h"
#include "factory/top_bar.h"
#include "orders/craft_decor_popup.h"
#include "orders/delivery_view.h"
#include "orders/material_popup.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "orders/supplies.h"
#include "orders/task_slot.h"
#include "scenes/factory/factory_scene.h"
#include "scenes/first_delivery_steps.h"
#include "scenes/tutorial_overlay.h"
#include "shop/achievement_popup.h"
#include "shop/booster_card.h"
#include "shop/booster_popup.h"
#include "shop/booster_shelf.h"
#include "shop/shop_popup.h"
#include "tutorial/tutorial_dialogue.h"
#include "tutorial/tutorial_hints.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"
#include "ui/overlay/modal.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

using namespace kit;
using Events = TUTORIALTRACKINGEVENTS;
using Speaker = TutorialDialogue::Speaker;
using Corner = TutorialDialogue::Corner;
using namespace first_delivery;

/// The last step; a record that has passed it has done the tutorial.
/// Free play, in which the earnings of the closed time are offered, until the town map opens.
constexpr int kFreePlay = 51;
constexpr int kFirstDelivery = first_delivery::kBegin;
/// After the first delivery, the player buys a boost with the gems it paid, and uses it.
constexpr int kBuyBoost = first_delivery::kFirstHome + 1;
constexpr int kUseBoost = kBuyBoost + 2;
// The step between the two confirms the use. AddTutorial passes this number on as the last step,
// so it must move when steps are added at the end.
constexpr int kLastStep = kUseBoost + 2;
/// The boost that the tutorial has the player buy: it doubles the speed for half an hour.
constexpr std::string_view kTaughtBoost = "Booster_1.2";
/// The first step after the story, where skipping it leads.
constexpr int kAfterStory = SkipStory::kFirstPlayStep;
/// Taps speed the sawmill up until it holds this much wood.
constexpr double kWoodToCollect = 2;

/// How long a line stays while the player is free.
constexpr float kFreeLineSeconds = 7;

constexpr Color kStoryNight = Color::Hex(0x3b2440);

// A picture and the two lines told over it, one after the other. StorySteps counts on exactly two
// lines per page, and lists one event per line: six for the three pages.
struct StoryPage {
    const char* picture;
    std::array<const char*, 2> lines;
};

constexpr std::array<StoryPage, 3> kStory{{
    {"story/story_1",
     {"One grey morning, a letter came from uncle Max: \"Lily, the old workshop needs you!\"",
      "So Lily packed her bags and left the city behind."}},
    {"story/story_2",
     {"The workshop was lost under weeds, and the neighbours' rooms stood bare.",
      "Not a chair to sit on, not a shelf for a book!"}},
    {"story/story_3",
     {"\"We'll make furniture,\" said Max, \"and turn every house into a home.\"", "And so it began..."}},
}};

// The parts of the built story. It holds handles alone, so the step callbacks can each keep a copy
// that outlives AddTutorialSteps.
struct Story {
    Handle<Object> root;
    std::array<Handle<Object>, kStory.size()> pages;
    Handle<Text> caption;
    Handle<Object> tapArea;

    // Needs a page below 3 and a line below 2, as neither is checked. Exactly one page stays
    // active, and the line is put into the shared caption.
    void Show(std::size_t page, std::size_t line) const {
        for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(i == page);
        caption->SetText(kStory[page].lines[line]);
    }
};

// Builds the parts from back to front: night backdrop, tap area, pages, caption and skip button.
// The skip button comes after the tap area, so it lies above it and gets its own clicks.
Story AddStory(const FactoryStage& stage) {
    Story story;
    Object& root = Hidden(Layer(stage.dialogs, "storyGameobject"));
    story.root = root;
    stage.controller.storyGameobject = root;
    Object& backdrop = Box(root, "Backdrop", {.size = kScreenSize});
    backdrop.Add<Image>().color = kStoryNight;

    Object& tapArea = Box(root, "storyTapArea", {.size = kScreenSize});
    // An unseen image, there so that the whole screen can catch the tap that moves the story on.
    tapArea.Add<Image>().color = kClear;
    tapArea.Get<Image>()->catchesPointer = true;
    tapArea.Add<Button>();
    story.tapArea = tapArea;

    for (std::size_t i = 0; i < kStory.size(); ++i) {
        Object& page = Hidden(Box(root, "Page" + std::to_string(i + 1), {{0, 130}, {1200, 640}}));
        Plate(page, "Frame", "card", {.size = {1236, 676}});
        Picture(page, "Picture", kStory[i].picture, {.size = {1200, 640}});
        story.pages[i] = page;
    }
    Image& paper = Panel(root, "CaptionPanel", {{0, 125}, {1300, 170}, kBottom});
    story.caption = Paragraph(paper.Owner(), "Caption", "", {{0, 6}, {1220, 140}}, {38});

    Button& skip =
        TextButton(root, "skipStoryButton", "Skip", Tint::Orange, {{-170, -85}, {240, 110}, kTopRight});
    Object& skipper = Hidden(Box(root, "SkipStory"));
    SkipStory& skipStory = skipper.Add<SkipStory>();
    // Switching the object off first makes the last line a real activation, on a repeated press as
    // well, and by then the component is enabled.
    skip.onClick.Bind([skipper = Handle<Object>(skipper), skipStory = Handle<SkipStory>(skipStory)] {
        skipper->SetActive(false);
        skipStory->SetEnabled(true);
        skipper->SetActive(true);
    });
    return story;
}

// For steps in which nobody speaks. Without a dialogue it does nothing.
Step::Action Quiet() {
    return [] {
        if (const Handle<TutorialDialogue> dialogue = TutorialDialogue::Instance()) dialogue->Hide();
    };
}

// Runs the first action to its end before the second, so the second may rely on it. Nest it for
// three, as BoostSteps does. Both must be callable, since neither is checked.
Step::Action Both(Step::Action first, Step::Action second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

std::vector<Step> StorySteps(TutorialSupporter& supporter, const Story& story) {
    std::vector<Step> steps;
    steps.push_back({.step = 1,
                     .isAction = true,
                     .callback = Both(Quiet(), [supporter = Handle<TutorialSupporter>(supporter), story] {
                         supporter->ShowStory();
                         story.Show(0, 0);
                     })});
    constexpr std::array kEvents{Events::Tutorial0_Story1, Events::Story_text1,      Events::Tutorial0_Story2,
                                 Events::Story_text2,      Events::Tutorial0_Story3, Events::Story_text3};
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        steps.push_back({.step = static_cast<int>(i) + 2,
                         .transformToFollow = story.tapArea,
                         .isNoMask = true,
                         .trackingEvent = kEvents[i],
                         .awakeCallback = [supporter = Handle<TutorialSupporter>(supporter), story, i] {
                             // Each step opens the story and sets its own page, so it does not
                             // rely on the step before it having run.
                             supporter->ShowStory();
                             story.Show(i / 2, i % 2);
                         }});
    }
    steps.push_back(
        {.step = 8,
         .isAction = true,
         .callback = [supporter = Handle<TutorialSupporter>(supporter)] { supporter->CloseStory(); },
         .trackingEvent = Events::Finished_Story});
    return steps;
}

// From the end of the story to the first collected wood. Step 11 gives way to 13 once the sawmill
// is bought, since 12 aims at the button that confirms the purchase. That button lies in a popup
// reached through the sign, so 12 restarts at 11. In the same way 14 restarts at 13, where taps
// make the wood that its bubble needs.
std::vector<Step> FirstWoodSteps(TutorialSupporter& supporter, const FactoryStage& stage,
                                 FactoryMachine& sawmill) {
    Object& sign = sawmill.purchase->buyMachineButton->Owner();
    Object& confirm = stage.controller.newMachinePopup->newMachineConfirmButton->Owner();
    Object& result = sawmill.collector->resultImage->Owner();
    // The lambda keeps its own copy of the handle to the hints; step 13 uses it as checkBy, with
    // untilValue at 2 wood.
    const auto hasWood = [hints = sawmill.hints](double wood) { hints->TutorialCheckCollectValue(wood); };
    return {
        {.step = kAfterStory,
         .trackingEvent = Events::Tutorial1_1,
         .awakeCallback =
             Both([supporter = Handle<TutorialSupporter>(supporter)] { supporter->CloseStory(); },
                  Says({Speaker::Max, "Welcome to the valley, Lily! The old workshop is ours now.",
                        Corner::BottomLeft, true}))},
        {.step = 10,
         .trackingEvent = Events::Tutorial1_2,
         .awakeCallback = Says(
             {Speaker::Lily, "It looks so sleepy... Where do we begin, uncle?", Corner::BottomRight, true})},
        {.step = 11,
         .transformToFollow = sign,
         .isCanSkip = true,
         .gotoStep = 13,
         .methodNameIf = "IsSawmillBought",
         .trackingEvent = Events::Tutorial1_3,
         .awakeCallback =
             Says({Speaker::Max, "With wood! Tap the sign to set up a sawmill.", Corner::TopRight})},
        {.step = 12,
         .restartStep = 11,
         .transformToFollow = confirm,
         .trackingEvent = Events::Tutorial1_4,
         .awakeCallback = Says({Speaker::Max, "We have just enough coins. Buy it!", Corner::BottomLeft})},
        {.step = 13,
         .transformToFollow = sawmill.Owner(),
         .isFollowUntil = true,
         .checkBy = hasWood,
         .untilValue = kWoodToCollect,
         .trackingEvent = Events::Tutorial1_5,
         .awakeCallback =
             Says({Speaker::Lily, "It works by itself, but every tap makes it saw faster. Tap tap tap!",
                   Corner::BottomRight})},
        {.step = 14,
         .restartStep = 13,
         .transformToFollow = result,
         .trackingEvent = Events::Tutorial1_6,
         .awakeCallback =
             Says({Speaker::Max, "Look at that wood! Tap the bubble to collect it.", Corner::TopRight})},
        {.step = 15,
         .isAction = true,
         .callback = [supporter = Handle<TutorialSupporter>(supporter)] { supporter->SetCanRandomOrder(); },
         .trackingEvent = Events::Tutorial1_7},
        {.step = 16,
         .trackingEvent = Events::Tutorial1_8,
         .awakeCallback =
             Says({Speaker::Lily, "Our first wood! Neighbours will come by for it, and pay in coins.",
                   Corner::BottomRight, true})},
    };
}

// Sells the first order and upgrades the sawmill. Step 17 turns the collecting hint on while the
// player waits for a customer, and 18 turns it off again. Steps 18 and 19 both restart at 17, so a
// restart waits for a ready order before it aims at one; 21 restarts at 20, which leads to the
// upgrade popup.
std::vector<Step> FirstSaleSteps(const FactoryStage& stage, FactoryMachine& sawmill,
                                 Handle<TutorialCollectMaterialHint> collectHint) {
    const OrderPanel& orders = *stage.controller.orders;
    // The first card stands for the order, so the panel needs at least one slot by now.
    Object& order = orders.slots.front()->Owner();
    Object& sell = orders.materialPopup->claimButton->Owner();
    Object& level = sawmill.purchase->upgradeButton->Owner();
    Object& upgrade = stage.controller.upgradeMachinePopup->upgradeMachineConfirmButton->Owner();
    return {
        {.step = 17,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .methodNameIf = "IsAnyRandOrderHighlight",
         .awakeCallback = Both(Says({Speaker::Max, "A neighbour is on the way! Make wood while we wait.",
                                     Corner::TopRight, false, kFreeLineSeconds}),
                               [collectHint] { collectHint->SetEnabled(true); })},
        {.step = 18,
         .restartStep = 17,
         .transformToFollow = order,
         .trackingEvent = Events::Tutorial1_9,
         .awakeCallback =
             Both(Says({Speaker::Max, "There! Tap the order to see what it needs.", Corner::TopRight}),
                  [collectHint] { collectHint->SetEnabled(false); })},
        {.step = 19,
         .restartStep = 17,
         .transformToFollow = sell,
         .trackingEvent = Events::Tutorial1_10,
         .awakeCallback =
             Says({Speaker::Lily, "We have all the wood it takes. Sell it!", Corner::BottomRight})},
        {.step = 20,
         .transformToFollow = level,
         .isCanSkip = true,
         .gotoStep = 22,
         .methodNameIf = "IsSawmillUpgraded",
         .trackingEvent = Events::Tutorial2_1,
         .awakeCallback = Says({Speaker::Max, "Coins! Now a better sawmill makes more wood. Tap its level.",
                                Corner::TopRight})},
        {.step = 21,
         .restartStep = 20,
         .transformToFollow = upgrade,
         .trackingEvent = Events::Tutorial2_2,
         .awakeCallback = Says({Speaker::Max, "Upgrade it!", Corner::TopLeft})},
        {.step = 22,
         .isNeedCloseAllPopup = true,
         .trackingEvent = Events::Tutorial2_3,
         .awakeCallback =
             Says({Speaker::Lily,
                   "Wonderful! Now it's up to you. The note at the top left always says what to do next.",
                   Corner::BottomRight, true})},
    };
}

// Steps 23 to 27 lead to the second machine, and kFreePlay follows in the vector though its number
// is 51. Steps 25 and 26 restart at 24, so the player's coins are checked again before the sign is
// aimed at. Numbers 28 to 33 come from AchievementSteps, whose last step jumps to 51.
std::vector<Step> PaintMixerSteps(TutorialSupporter& supporter, const FactoryStage& stage,
                                  FactoryManager& registry) {
    const Handle<TutorialSupporter> hooks(supporter);
    // Index 1 is the paint mixer, the same one that the conditions in AddTutorialSteps read; index
    // 0 is the sawmill.
    FactoryMachine& mixer = *registry.factoryMachines[1];
    Object& sign = mixer.purchase->buyMachineButton->Owner();
    Object& confirm = stage.controller.newMachinePopup->newMachineConfirmButton->Owner();
    return {
        {.step = 23, .isAction = true, .callback = [hooks] { hooks->PaintMachineNotice(); }},
        {.step = 24,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .methodNameIf = "IsPaintMixerInReach",
         .trackingEvent = Events::Tutorial2_4,
         .awakeCallback =
             Says({Speaker::Max, "Furniture wants colour! Sell wood until we can pay for a paint mixer.",
                   Corner::TopRight, false, kFreeLineSeconds})},
        {.step = 25,
         .restartStep = 24,
         .transformToFollow = sign,
         .isCanSkip = true,
         .gotoStep = 27,
         .methodNameIf = "IsPaintMixerBought",
         .trackingEvent = Events::Tutorial2_5,
         .awakeCallback =
             Says({Speaker::Lily, "We can afford it! Tap the paint mixer's sign.", Corner::BottomRight})},
        {.step = 26,
         .restartStep = 24,
         .transformToFollow = confirm,
         .trackingEvent = Events::Tutorial2_6,
         .awakeCallback = Says({Speaker::Lily, "Buy it!", Corner::BottomLeft})},
        {.step = 27, .isAction = true, .callback = Quiet(), .trackingEvent = Events::Tutorial2_7},
        {.step = kFreePlay,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .methodNameIf = "IsTownMapOpen",
         .awakeCallback = Says(
             {Speaker::Max, "Keep the machines busy and the neighbours happy. The quest note shows the way!",
              Corner::TopRight, false, kFreeLineSeconds})},
    };
}

// Waits for the trophy button, then leads through claiming the first award. Steps 30 and 31
// restart at the wait, since they need the button on screen and, for 31, the popup reached through
// it.
std::vector<Step> AchievementSteps(TutorialSupporter& supporter, const FactoryStage& stage) {
    const Handle<TutorialSupporter> hooks(supporter);
    // Named because the step also passes its own number to the supporter; the two must stay equal.
    constexpr int kClaim = 31;
    return {
        {.step = 28, .isAction = true, .callback = [hooks] { hooks->SetEnableAchievement(); }},
        {.step = 29,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .methodNameIf = "IsAchievementButtonShown",
         .trackingEvent = Events::Tutorial2_8,
         // The new material's panel opens now, so nobody speaks over it.
         .awakeCallback = Quiet()},
        {.step = 30,
         .restartStep = 29,
         .transformToFollow = stage.controller.topBar->achievementButton,
         .isNeedCloseAllPopup = true,
         .trackingEvent = Events::Tutorial2_9,
         .awakeCallback = Says({Speaker::Max, "We've earned an award! Tap the trophy.", Corner::BottomLeft})},
        {.step = kClaim,
         .restartStep = 29,
         .trackingEvent = Events::Tutorial2_10,
         .awakeCallback = Both(
             [hooks] {
                 hooks->MakeSureFirstAchievementToContinue();
                 hooks->RefindAchievementCheckPoint(kClaim);
             },
             Says({Speaker::Lily, "Awards pay gems! Claim it.", Corner::BottomLeft}))},
        {.step = 32,
         .trackingEvent = Events::Tutorial2_11,
         .awakeCallback = Both(
             [] {
                 if (const Handle<AchievementPopup> awards = AchievementPopup::Instance())
                     awards->ClosePopup();
             },
             Says({Speaker::Max, "Keep an eye on the trophy: every award has a prize.", Corner::BottomLeft,
                   true}))},
        // Nothing but the jump may leave it: the numbers after it are unused.
        {.step = 33,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .gotoStep = kFreePlay,
         .methodNameIf = "IsSkipStory",
         .awakeCallback = Quiet()},
    };
}

// Leads from the map's notice to the first accepted order. Steps 53 to 55 each jump to
// kFirstDelivery when the player has an order, so a player who took one early is not asked again.
// Steps 54 and 55 give their targets as names to be found later, where 53 holds the button itself,
// and both restart at 53, from which the map is opened.
std::vector<Step> TownMapSteps(TutorialSupporter& supporter, const FactoryStage& stage) {
    const Handle<TutorialSupporter> hooks(supporter);
    return {
        {.step = 52, .isAction = true, .callback = [hooks] { hooks->OpenMapNotice(); }},
        {.step = 53,
         .transformToFollow = stage.controller.openMapButton->Owner(),
         .isNeedCloseAllPopup = true,
         .isCanSkip = true,
         .gotoStep = kFirstDelivery,
         .methodNameIf = "HasDeliveryOrder",
         .trackingEvent = Events::Tutorial3_1,
         .awakeCallback = Says({Speaker::Max, "The town map is open! Its people want furniture. Tap the map.",
                                Corner::BottomLeft})},
        {.step = 54,
         .restartStep = 53,
         .nameToFind = "order1Transform",
         .isCanSkip = true,
         .gotoStep = kFirstDelivery,
         .methodNameIf = "HasDeliveryOrder",
         .trackingEvent = Events::Tutorial3_2,
         .awakeCallback = Both(
             [hooks] { hooks->Highlight3OrderInMap(); },
             Says({Speaker::Lily, "Look at all these homes! Let's visit this one.", Corner::BottomRight}))},
        {.step = 55,
         .restartStep = 53,
         .nameToFind = "takeOrderButton",
         .isCanSkip = true,
         .gotoStep = kFirstDelivery,
         .methodNameIf = "HasDeliveryOrder",
         .trackingEvent = Events::Tutorial3_3,
         .awakeCallback =
             Says({Speaker::Max, "They want a few pieces. Take the order!", Corner::BottomLeft})},
        {.step = 56,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .gotoStep = kFirstDelivery,
         .methodNameIf = "IsSkipStory",
         .awakeCallback = Quiet()},
    };
}

/// The slot of the first piece of the first delivery that can be crafted now, or null.
Object* CraftableSlot() {
    const std::vector<FactoryOrderData>& orders = Player().factoryOrderDatas;
    const Handle<OrderPanel> panel = OrderPanel::Instance();
    if (orders.empty() || !panel) return nullptr;
    const std::vector<FactoryOrderTaskData>& tasks = orders.front().factoryOrderTaskDatas;
    const Supplies supplies(Player());
    // Task i belongs to slot i, so both lists bound the search. With the first task finished, the
    // second short of wood and the third affordable, slot 2 is returned.
    for (std::size_t i = 0; i < tasks.size() && i < panel->slots.size(); ++i) {
        if (!tasks[i].finished && supplies.CanFinish(tasks[i])) return &panel->slots[i]->Owner();
    }
    return nullptr;
}

// Runs the first delivery as a loop with one turn per piece. kShip goes back to kWaitForWood while
// the order is unfinished, and kPickPiece jumps ahead to kShip once it is finished. With two
// pieces, the player waits, picks, crafts, feeds and collects, is sent back from kShip, does the
// same again, and the second time stays at kShip to send the order off. The steps from kCraft on
// restart at kFirstDelivery rather than in the middle of a piece.
std::vector<Step> CraftingSteps(TutorialSupporter& supporter, const FactoryStage& stage) {
    const OrderPanel& orders = *stage.controller.orders;
    // kPickPiece has no fixed target, since the slot to tap is chosen when the step begins, so
    // each slot is prepared here to move the tutorial on when clicked.
    for (const Handle<TaskSlot>& slot : orders.slots) supporter.AdvanceOnClick(slot->Owner());
    const CraftDecorPopup& workshop = *orders.craftDecorPopup;
    const Handle<TutorialSupporter> hooks(supporter);
    return {
        {.step = kFirstDelivery,
         .isNeedCloseAllPopup = true,
         .trackingEvent = Events::Tutorial3_4,
         .awakeCallback =
             Says({Speaker::Max,
                   "Our first delivery! Every piece is crafted from wood, and then we ship them all.",
                   Corner::TopRight, true})},
        {.step = kWaitForWood,
         .isWait = true,
         .isNoMask = true,
         .isCanSkip = true,
         .methodNameIf = "CanCraftOrShip",
         .awakeCallback =
             Says({Speaker::Lily, "A piece needs plenty of wood. Keep the sawmill busy: tap it, and collect!",
                   Corner::TopRight, false, kFreeLineSeconds})},
        {.step = kPickPiece,
         .isCanSkip = true,
         .gotoStep = kShip,
         .methodNameIf = "IsOrder1Finish",
         .awakeCallback = Both(
             [hooks] {
                 // Brings up the delivery's tab first, if it is not in view, so that the slot
                 // aimed at shows a piece of the delivery.
                 if (!Player().isViewOrder) Orders().tabs->OnDeliveryTab();
                 // Chosen afresh each time the step begins, because the craftable piece changes
                 // from turn to turn; it may be null.
                 if (const StepRef step = hooks->GetStep(kPickPiece))
                     step->transformToFollow = CraftableSlot();
             },
             Says({Speaker::Max, "There is wood enough for this piece. Tap it!", Corner::TopRight}))},
        {.step = kCraft,
         .restartStep = kFirstDelivery,
         .transformToFollow = orders.materialPopup->finishButton->Owner(),
         .awakeCallback = Says({Speaker::Lily, "Craft it!", Corner::TopRight})},
        {.step = kFeedMachine,
         .restartStep = kFirstDelivery,
         .transformToFollow = workshop.materials[0]->Owner(),
         .transformDragFrom = workshop.materials[0]->Owner(),
         .transformDragTo = workshop.craftMachine,
         .isDrag = true,
         .isCanSkip = true,
         .methodNameIf = "IsPieceCrafted",
         .awakeCallback = Says({Speaker::Max, "Drag the wood into the machine.", Corner::TopLeft})},
        {.step = kCollectPiece,
         .restartStep = kFirstDelivery,
         .transformToFollow = workshop.completeButton->Owner(),
         .awakeCallback = Says({Speaker::Lily, "Beautiful! Put it with the order.", Corner::TopLeft})},
        {.step = kShip,
         .restartStep = kFirstDelivery,
         .transformToFollow = orders.delivery->orderInfoShippingButton->Owner(),
         .isCanSkip = true,
         .gotoStep = kWaitForWood,
         .methodNameIf = "IsOrder1Unfinished",
         .trackingEvent = Events::Tutorial3_8,
         .awakeCallback =
             Says({Speaker::Max, "Every piece is ready! Ship them to our customer.", Corner::TopRight})},
    };
}

/// The room leads the player through its steps. Here, they only wait for it, and begin the delivery again.
std::vector<Step> InTheRoomSteps() {
    std::vector<Step> steps;
    // One waiting step per number from kPlacePieces up to but not including kFirstHome, so the
    // table has no gap there if the constants move.
    for (int step = kPlacePieces; step < kFirstHome; ++step)
        steps.push_back({.step = step, .restartStep = kFirstDelivery, .awakeCallback = Quiet()});
    steps.push_back(
        {.step = kFirstHome,
         .trackingEvent = Events::Tutorial4_1,
         .awakeCallback = Says({Speaker::Lily,
                                "Our first happy home! She paid in gems, too. Let me show you what they buy.",
                                Corner::BottomRight, true})});
    return steps;
}

bool Owns(const std::vector<BoosterData>& boosters) {
    return std::ranges::count(boosters, kTaughtBoost, &BoosterData::id) > 0;
}

/// The button of a card of the taught boost below `list`, or null.
Object* CardButton(const Object* list) {
    // Cards are found by name, so a card's object must be named after its booster's id. A missing
    // list, card, BoosterCard or button each gives null.
    const Object* card = list ? list->Find(kTaughtBoost) : nullptr;
    const BoosterCard* face = card ? card->Get<BoosterCard>() : nullptr;
    return face && face->button ? &face->button->Owner() : nullptr;
}

// Searches the shop's shelf, where BoostOwned searches the player's own list; the cards of both go
// by the same name. Null without a shop.
Object* BoostOnSale() {
    const Handle<ShopPopup> shop = ShopPopup::Instance();
    return shop ? CardButton(shop->shelf->boosterContent.Get()) : nullptr;
}

/// The card of the taught boost among those the player has; `Aim` scrolls it into view, as the dim lets no
/// scrolling through.
Object* BoostOwned() {
    const Handle<BoosterPopup> owned = BoosterPopup::Instance();
    return owned ? CardButton(owned->haveScrollRect->content.Get()) : nullptr;
}

/// The shop, at the boosts, which lists those that the player has.
void OpenBoosts() {
    // An open shop is left as it is, on whichever tab it shows.
    const Handle<ShopPopup> shop = ShopPopup::Instance();
    if (shop && !shop->popup->IsActiveInHierarchy()) shop->ShowPopup(ShopPopup::kBoosters);
}

/// Scrolls the list that holds `target`, if any, so that the entry holding it is in view.
void BringIntoView(Object& target) {
    // Climbs from the target until the parent is the content of a scroll view: the object reached
    // there is the entry to scroll to. A button inside a card thus leads to the card. Without such
    // a list the loop ends at the root and nothing moves.
    for (Object* entry = &target; entry->Parent(); entry = entry->Parent()) {
        ScrollView* list = entry->Parent()->GetInParents<ScrollView>();
        if (!list || list->content.Get() != entry->Parent()) continue;
        const int last = list->content->ChildCount() - 1;
        // Stops leftover momentum, which would carry the list away from the position set next.
        list->StopMovement();
        // The position runs from 0 to 1 over the entries, so with five of them the one at index 3
        // gives 3 / 4 = 0.75. A single entry would divide by zero, and gets 0.
        list->SetNormalizedPosition(last > 0 ? static_cast<float>(entry->SiblingIndex()) / last : 0);
        return;
    }
}

/// Aims the step with this number at what `find` gives, scrolled into view.
Step::Action Aim(const Handle<TutorialSupporter>& hooks, int number, Object* (*find)()) {
    // The search is put off until the step begins, since the cards may not be listed when the
    // table is built.
    return [hooks, number, find] {
        Object* target = find();
        if (target) BringIntoView(*target);
        // A failed search is stored too: the null clears an old target, and the condition
        // IsUseOfTheBoostAsked takes it as the sign to try again.
        if (const StepRef step = hooks->GetStep(number)) step->transformToFollow = target;
    };
}

// Buys the taught boost and starts it. A player who owns it passes the buying step, which
// otherwise restarts at kBuyBoost, where the shop is opened. kUseBoost opens the shop by itself
// before it aims, so it can also be the first step after a restart, and the confirmation after it
// restarts there.
std::vector<Step> BoostSteps(TutorialSupporter& supporter, const FactoryStage& stage) {
    const Handle<TutorialSupporter> hooks(supporter);
    const ShopPopup& shop = *stage.controller.shopPopup;
    // Run at the start of both buying steps, so gems spent between the two are accounted for as
    // well.
    const auto topUp = [hooks] { hooks->MakeSureGemEnoughToContinue(); };
    return {
        {.step = kBuyBoost,
         .transformToFollow = shop.showBoosterButton->Owner(),
         .isNeedCloseAllPopup = true,
         .trackingEvent = Events::Tutorial4_2,
         .awakeCallback =
             Both(topUp, Says({Speaker::Max, "Customers pay in gems, and gems buy boosts! Tap Boosts.",
                               Corner::BottomLeft}))},
        // A boost that is bought already is used straight away.
        {.step = kBuyBoost + 1,
         .restartStep = kBuyBoost,
         .isCanSkip = true,
         .methodNameIf = "OwnsTheBoost",
         .trackingEvent = Events::Tutorial4_3,
         .awakeCallback =
             Both(Both(topUp, Aim(hooks, kBuyBoost + 1, BoostOnSale)),
                  Says({Speaker::Lily, "This one makes everything twice as fast for half an hour. Buy it!",
                        Corner::TopLeft}))},
        {.step = kUseBoost,
         .isCanSkip = true,
         .methodNameIf = "IsUseOfTheBoostAsked",
         .trackingEvent = Events::Tutorial4_4,
         .awakeCallback = Both(Both(OpenBoosts, Aim(hooks, kUseBoost, BoostOwned)),
                               Says({Speaker::Max, "It's ours! Tap it to start it.", Corner::TopLeft}))},
        {.step = kUseBoost + 1,
         .restartStep = kUseBoost,
         .transformToFollow = shop.boosterPopup->directUseButton->Owner(),
         .trackingEvent = Events::Tutorial4_5,
         .awakeCallback = Says({Speaker::Max, "Use it!", Corner::TopLeft})},
        {.step = kLastStep,
         .isNeedCloseAllPopup = true,
         .trackingEvent = Events::Tutorial4_6,
         .awakeCallback =
             Says({Speaker::Lily,
                   "Look at them go! Now the valley is yours. The quest note always knows what's next.",
                   Corner::BottomRight, true})},
    };
}

}  // namespace

void AddTutorial() {
    // A manager that exists already is kept, so a repeated call adds no second one. The popup
    // manager must be there first, as its instance is followed unchecked.
    if (!TutorialManager::Instance()) AddTutorial(*PopupManager::Instance(), kLastStep);
}

// Call it once the screens are in place: the popups for machines and upgrades, the orders panel
// with its slots, the top bar, the shop and the map button are reached through the controller, and
// the registry needs at least two machines. The conditions' names are plain text that must match
// methodNameIf in the steps letter for letter, and the compiler does not check that.
void AddTutorialSteps(const FactoryStage& stage, FactoryManager& registry) {
    const Story story = AddStory(stage);

    TutorialSupporter& supporter = stage.controller.Owner().Add<TutorialSupporter>();
    FactoryMachine& sawmill = *registry.factoryMachines[0];
    // A level above 0 means bought and a level above 1 means upgraded, as the next condition asks.
    // A machine that is gone counts as not bought.
    supporter.conditions["IsSawmillBought"] = [machine = Handle<FactoryMachine>(sawmill)] {
        return machine && machine->currentLevel > 0;
    };
    supporter.conditions["IsSawmillUpgraded"] = [machine = Handle<FactoryMachine>(sawmill)] {
        return machine && machine->currentLevel > 1;
    };
    // A free step ends only once no popup is open, since the dim of the next would hold it shut.
    supporter.conditions["IsAnyRandOrderHighlight"] = [] {
        return !Modal::IsAnyOpen() && IsAnyRandOrderHighlight(Player());
    };
    const Handle<FactoryMachine> mixer = registry.factoryMachines[1];
    supporter.conditions["IsPaintMixerBought"] = [mixer] { return mixer && mixer->currentLevel > 0; };
    // A mixer that is already bought counts as in reach whatever the coins, or a player who had
    // just paid for it would wait here for the price a second time.
    supporter.conditions["IsPaintMixerInReach"] = [mixer] {
        return mixer && !Modal::IsAnyOpen() &&
               (mixer->currentLevel > 0 || Player().gold.value >= mixer->Design().costUnlock);
    };
    // The handle is copied now, so the top bar's button must be set before this runs. Active in
    // the hierarchy means that its parents are active too.
    supporter.conditions["IsAchievementButtonShown"] = [button = stage.controller.topBar->achievementButton] {
        return button && button->IsActiveInHierarchy() && !Modal::IsAnyOpen();
    };
    supporter.conditions["HasDeliveryOrder"] = [] { return !Player().factoryOrderDatas.empty(); };
    supporter.conditions["CanCraftOrShip"] = [] {
        return !Modal::IsAnyOpen() && IsOrder1AnyTaskHighlightOrFinish(Player());
    };
    // The reverse of what kPickPiece asks for; kShip uses it to go back for the next piece.
    supporter.conditions["IsOrder1Unfinished"] = [] { return !IsOrder1Finish(Player()); };
    supporter.conditions["IsPieceCrafted"] = [workshop = stage.controller.orders->craftDecorPopup] {
        return workshop && workshop->completeButton->Owner().IsActiveInHierarchy();
    };
    supporter.conditions["IsTownMapOpen"] = [] {
        if (Player().houseValue.level < TopBar::openMapUnlock || Modal::IsAnyOpen()) return false;
        // The level that opens the map is celebrated first, or its popup would come up under the next dim.
        if (!ServiceCenter::Instance()->IsLevelUp()) return true;
        // This condition has a side effect: it asks for the level popup and answers false. While
        // that popup is open the first check answers false too, so the map step has to wait until
        // it is closed.
        FactorySceneUI::Instance()->levelUpPopup->ShowIfLevelUp();
        return false;
    };
    supporter.conditions["OwnsTheBoost"] = [] { return Owns(Player().haveBoosters); };
    // The card of the boost that was bought is listed a moment later.
    supporter.conditions["IsUseOfTheBoostAsked"] = [] {
        const Handle<BoosterPopup> owned = BoosterPopup::Instance();
        if (owned && owned->directUsePopup->IsActiveInHierarchy()) return true;
        const Handle<TutorialManager> manager = TutorialManager::Instance();
        const StepRef& step = manager->CURRENT_STEP();
        // The step began without a card to aim at and there is one now: showing the step again
        // reruns Aim. Once it has a target this no longer holds, so the step is not shown over and
        // over; the check of IsProcessing holds this back while the manager is busy.
        if (step && !step->transformToFollow && BoostOwned() && !manager->IsProcessing)
            manager->ShowCurrentStep();
        // Showing the step again does not complete it; that takes the open popup checked above.
        return false;
    };
    std::vector<Step> table = StorySteps(supporter, story);
    for (Step& step : FirstWoodSteps(supporter, stage, sawmill)) table.push_back(std::move(step));
    // While the player waits for the first customer, the machines show where to collect.
    TutorialCollectMaterialHint& collectHint = supporter.Owner().Add<TutorialCollectMaterialHint>();
    collectHint.SetEnabled(false);
    for (Step& step : FirstSaleSteps(stage, sawmill, collectHint)) table.push_back(std::move(step));
    for (Step& step : PaintMixerSteps(supporter, stage, registry)) table.push_back(std::move(step));
    for (Step& step : AchievementSteps(supporter, stage)) table.push_back(std::move(step));
    for (Step& step : TownMapSteps(supporter, stage)) table.push_back(std::move(step));
    for (Step& step : CraftingSteps(supporter, stage)) table.push_back(std::move(step));
    for (Step& step : InTheRoomSteps()) table.push_back(std::move(step));
    for (Step& step : BoostSteps(supporter, stage)) table.push_back(std::move(step));
    // Handed over in one piece, after the conditions above are registered.
    supporter.AddSteps(std::move(table));
}

}  // namespace brevanta
