/*
 * Builds the machines on the map and the manager that lists them. A machine is a body with a
 * skeleton, a set of signs that its neighbours cannot hide, and four components for production,
 * collecting, purchase and hints, each made by its own builder and stored back in the machine. Its
 * price tag is a separate object on the grounds, tied to it through the purchase component. The
 * order of the builders counts: production needs the skeleton, and hints need the upgrade button
 * that purchase makes. Last, the covered machines are linked to their obstacles.
 */
#include "engine/anim/authored_tween.h"
#include "engine/anim/skeleton.h"
#include "engine/gfx/canvas.h"
#include "factory/factory_manager.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/map_table.h"
#include "factory/scenery/detail_forest_manager.h"
#include "scenes/factory/machine_screens.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {
namespace {

using namespace kit;

// In pixels from the middle of a machine's platform.
constexpr Rect kBody{{-140, -80}, {140, 210}};
// The offsets on the signs count from the same origin as kBody, since AddMachine anchors the signs
// at the body's pivot.
constexpr Vec2 kMiddle{0, 90};
constexpr Vec2 kRoof{0, 170};
constexpr Vec2 kBubble{120, 222};
constexpr Vec2 kLevelButton{-76, -108};
constexpr Vec2 kPriceTag{0, 100};

// The lambda copies its numbers, as it may run after this call has returned. The caller stores the
// returned tween or binds its Restart.
AuthoredTween& AddPunch(Object& object, std::string id, Vec2 strength, float seconds) {
    return object.Add<AuthoredTween>(std::move(id), [strength, seconds](Object& self) {
        return Tween::PunchScale(self, strength, seconds, 3, 0.6f);
    });
}

ParticleRecipe TapBurst(int material) {
    ParticleRecipe burst = Debris({MaterialIcon(material), MaterialIcon(material), "kit/fx/star"});
    burst.burst = 5;
    burst.speed = {420, 680};
    burst.size = {36, 54};
    return burst;
}

void AddProduction(FactoryMachine& machine, Object& signs) {
    Object& body = machine.Owner();
    MachineProduction& production = body.Add<MachineProduction>(machine);
    machine.production = production;
    production.coolDownBar =
        Drive<PowerBar2>(Bar(signs, "coolDownBar", Tint::Green, {{48, -112}, {180, 38}}));
    production.fxTap = Effect(signs, "fxTap", TapBurst(machine.materialID), kRoof);
    production.boosterFx = Hidden(Effect(signs, "boosterFx", Twinkle({260, 220}), kMiddle)).Owner();
    // The punch is on the skeleton and not on the body, so the signs, which are children of the
    // body, do not squash with it. A positive x with a negative y widens the machine while it
    // flattens.
    production.onTapped.Bind(AddPunch(machine.skeleton->Owner(), "Tap", {0.06f, -0.08f}, 0.3f),
                             &AuthoredTween::Restart);
    body.Add<Button>().onClick.Bind(production, &MachineProduction::OnTap);
}

void AddCollector(FactoryMachine& machine, Object& signs) {
    const std::string icon = MaterialIcon(machine.materialID);
    MachineCollector& collector = machine.Owner().Add<MachineCollector>(machine);
    machine.collector = collector;

    Image& bubble = Bubble(signs, "Result", {kBubble, {172, 78}});
    // The bubble overlaps the machine's touch area, so it has to catch the pointer itself for a
    // tap on it to collect.
    bubble.catchesPointer = true;
    Object& result = bubble.Owner();
    result.Add<Button>().onClick.Bind(collector, &MachineCollector::OnResultTapped);
    Picture(result, "Image", icon, {{37, 2}, {58, 58}, kLeft});
    collector.resultImage = bubble;
    collector.resultNumberText = Label(result, "resultNumberText", "0", {{29, 2}, {100, 48}}, {34});
    collector.newResultTween = AddPunch(result, "NewResult", {0.1f, 0.1f}, 0.3f);
    collector.collectResultTween = AddPunch(result, "CollectResult", {0.28f, -0.2f}, 0.4f);

    collector.fxCollect = Hidden(Picture(signs, "fxCollect", icon, {.size = {64, 64}})).Owner();
    collector.fxNewResult =
        Hidden(Caption(signs, "fxNewResult", "", {.size = {220, 52}}, {38, kCenter, kGold}));
}

// A sibling of the machine rather than a child, so hiding one leaves the other as it is. Its
// button is added later, by AddPurchase.
BuyMachineButton& AddPriceTag(Object& grounds, const FactoryMachine& machine, Vec2 spot) {
    constexpr Vec2 kBoard{250, 100};
    Object& tag = PopIn(
        Box(grounds, "BuyMachine" + std::to_string(machine.materialID), {spot + kPriceTag, kBoard}), 0.5f);
    // The tag sits 100 above the spot, so the plot goes 100 back down and lands on the spot
    // itself.
    Image& plot = Standing(tag, "Plot", "factory/plot", -kPriceTag);
    plot.catchesPointer = true;
    plot.pointerMargin = {-50, -40};
    Plate(tag, "Post", "sign_post", {{0, -62}, {64, 96}});

    Object& signs = SignsOf(tag);
    Object& glow = Box(signs, "fxObject");
    Sunburst(glow, {.size = {330, 330}});
    Image& board = Plate(signs, "Board", "sign", {.size = kBoard});
    board.catchesPointer = true;
    Plate(board.Owner(), "Pill", "pill", {{4, 2}, {206, 64}});
    Picture(board.Owner(), "Coin", IconPath("coin"), {{44, 2}, {66, 66}, kLeft});

    tag.Add<Group>();
    BuyMachineButton& price = tag.Add<BuyMachineButton>();
    price.fxObject = glow;
    price.costText = Caption(board.Owner(), "costText", "", {{26, 3}, {136, 58}}, {44});
    price.costText->style.outlineWidth = 2.5f;
    price.material = Picture(signs, "material", MaterialIcon(machine.materialID), {{0, 76}, {84, 84}});
    Bob(price.material->Owner());
    return price;
}

// Needs a finished price tag: the button that buys goes on the tag's root, the common parent of
// the plot and the board, which catch the pointer.
void AddPurchase(FactoryMachine& machine, Object& signs, BuyMachineButton& tag) {
    MachinePurchase& purchase = machine.Owner().Add<MachinePurchase>(machine);
    machine.purchase = purchase;
    purchase.buyMachineButton = tag;
    purchase.buyButton = tag.Owner().Add<Button>();
    // Wrapped so that a drag of the map which starts or ends here does not count as a press. The
    // lambda holds its own copy of the handle.
    purchase.buyButton->onClick.Bind(UnlessMapDragged([handle = machine.purchase] { handle->ShowBuy(); }));

    Button& button = PlainButton(signs, "upgradeButton", Tint::Blue, {kLevelButton, {96, 92}});
    button.onClick.Bind(UnlessMapDragged([handle = machine.purchase] { handle->ShowUpgrade(); }));
    purchase.upgradeButton = button;
    purchase.levelText = Caption(button.Owner(), "levelText", "", {{0, kAboveLip}, {84, 76}}, {27});
    Image& arrow = Picture(button.Owner(), "upgradeAvailableImage", IconPath("arrow_up"),
                           {{4, -4}, {56, 56}, kTopRight});
    purchase.upgradeAvailableImage = Hidden(Bob(arrow.Owner(), {0, 10}, 0.4f));
    purchase.fxUpgrade = Effect(signs, "fxUpgrade", Sparkles(260), kMiddle);
}

void AddHints(FactoryMachine& machine, Object& signs) {
    MachineHints& hints = machine.Owner().Add<MachineHints>(machine);
    machine.hints = hints;
    Image& hand = Picture(signs, "tutorialHint", IconPath("hand"), {kBubble + Vec2{40, -66}, {88, 88}});
    hints.tutorialHint = Hidden(Bob(hand.Owner(), {0, 16}, 0.25f));
    hints.tutorialResultFx =
        Hidden(Effect(signs, "tutorialResultFx", WhenShown(Sparkles()), kBubble)).Owner();
    // Hangs on the upgrade button itself, so AddPurchase must have run before this.
    hints.upgradeGlow =
        Hidden(Effect(machine.purchase->upgradeButton->Owner(), "FXTutorial", Twinkle({130, 130}))).Owner();
}

FactoryMachine& AddMachine(Object& grounds, int material) {
    // Materials count from 1 and the table from 0: material 1 stands at machines[0].
    const Vec2 spot = CurrentMap().machines[material - 1];
    Object& body = PopIn(Box(grounds, "Machine" + std::to_string(material), {spot, kBody.Size()}), 0.7f);
    // Puts the origin on the platform: -min / size is (140 / 280, 80 / 290), about (0.5, 0.28), so
    // the body reaches 80 below the spot and 210 above it.
    body.SetPivot(-kBody.min / kBody.Size());
    Image& touchArea = body.Add<Image>();
    touchArea.color = kClear;
    touchArea.catchesPointer = true;

    FactoryMachine& machine = body.Add<FactoryMachine>(material);
    machine.skeleton =
        Box(body, "skeleton", {.anchor = body.Pivot()}).Add<Skeleton>(machine.Design().rig, "idle");
    Object& signs = SignsOf(body);
    signs.SetAnchor(body.Pivot());
    AddProduction(machine, signs);
    AddCollector(machine, signs);
    AddPurchase(machine, signs, AddPriceTag(grounds, machine, spot));
    AddHints(machine, signs);
    return machine;
}

/// A drift of glitter over the whole screen, under the interface.
Object& AddVideoBoostEffect(Object& hud) {
    ParticleRecipe glitter = Twinkle(kScreenSize);
    glitter.rate = 24;
    Object& effect = Effect(hud, "x25Fx", glitter).Owner();
    // Made the first child, so it lies under whatever the interface already holds.
    effect.SetSiblingIndex(0);
    return Hidden(effect);
}

}  // namespace

FactoryManager& AddMachines(const FactoryStage& stage, const DetailForestManager& scenery) {
    FactoryManager& manager = Object::Create("FactoryManager").Add<FactoryManager>();
    for (int i = 0; i < kMaterialCount; ++i) manager.factoryMachines[i] = AddMachine(stage.grounds, i + 1);
    // Runs once the machines exist, since it reaches into `purchase`. Obstacle 0 goes to the
    // machine at kFirstCoveredMachine, obstacle 1 to the next one; `scenery` must already hold its
    // elements, because they are copied over here.
    for (int i = 0; i < kSceneryCount; ++i) {
        manager.factoryMachines[kFirstCoveredMachine + i]->purchase->detailForestElement =
            scenery.detailForestElements[i];
    }
    manager.x25Fx = AddVideoBoostEffect(stage.hud);
    return manager;
}

}  // namespace brevanta
