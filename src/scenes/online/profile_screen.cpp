/*
 * Builds the profile popup: a portrait card on the left, a grid of machine slots and a row of
 * totals. The ProfilePopup component is added first, because the helpers do no more than create
 * widgets and store them in its fields. The name, level and order texts are created empty, so what
 * the player reads there is set later through those fields.
 */
#include <fmt/core.h>

#include "factory/machines/machine_table.h"
#include "online/profile_popup.h"
#include "scenes/online/factory_online.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {
namespace {

using namespace kit;

// The grid's cells, the plates inside them and the total cards share this size or its width, so
// the totals keep the same column width as the machines.
constexpr Vec2 kSlot{240, 250};
constexpr float kSlotGap = 12;
constexpr float kMachineScale = 0.5f;

void AddPortrait(Object& panel, ProfilePopup& profile) {
    Object& card = Plate(panel, "Portrait", "card", {{-518, -22}, {400, 760}}).Owner();
    Sunburst(card, {{0, 190}, {360, 360}});
    profile.avatarImage = Avatar(card, "avatarImage", "customers/player", {{0, 190}, {220, 220}});
    Object& star = Picture(card, "Star", IconPath("star"), {{96, 104}, {104, 104}}).Owner();
    profile.levelText = Caption(star, "levelText", "", {{0, -5}, {66, 50}}, {38});
    profile.playerNameText = Label(card, "playerNameText", "", {{0, 6}, {350, 66}}, {50});
    Label(card, "rankText", "Factory owner", {{0, -46}, {350, 40}}, {30, kCenter, kSoftInk});

    profile.coinText = AmountPill(card, "coinText", "coin", {{10, -126}, {300, 60}});
    profile.gemText = AmountPill(card, "gemText", "gem", {{10, -214}, {300, 60}});
    profile.cityText = Amount(card, "cityText", "map", {{8, -306}, {290, 56}});

    // The buttons span x from -186 to -6 and from 6 to 186 at the height of cityText, -306. Shown
    // together with that text, they overlap it.
    Button& login = TextButton(card, "loginFbButton", "Log in", Tint::Blue, {{-96, -306}, {180, 84}});
    login.onClick.Bind(profile, &ProfilePopup::LoginFacebook);
    // The field keeps the button's whole object, so the caption goes with it when it is switched
    // off.
    profile.loginFbButton = login.Owner();
    Button& ranks = TextButton(card, "leaderboardButton", "Ranks", Tint::Teal, {{96, -306}, {180, 84}});
    ranks.onClick.Bind(profile, &ProfilePopup::ShowLeaderboard);
    profile.leaderboardButton = ranks.Owner();
}

/// A machine that is not there yet leaves its outline and a lock. The outlines share a small page, as the
/// machines' own pictures have a page each.
void AddSlot(Object& grid, ProfilePopup& profile, int index) {
    // Materials count from 1 and the popup's arrays from 0: index 0 is material 1 and makes
    // "Slot1". The arrays are written by index, so they must already have room for kMaterialCount
    // entries.
    const int material = index + 1;
    const MachineDesign& design = Machines().Design(material);
    const std::string picture = design.PictureAt(1);
    Object& slot = Plate(grid, fmt::format("Slot{}", material), "inset", {.size = kSlot}).Owner();
    Picture(slot, "Outline", "outlines/" + design.rig, {{0, 22}, {170, 170}}).color = kBlack.WithAlpha(0.16f);
    Picture(slot, "Lock", IconPath("lock"), {{0, -80}, {52, 52}});

    // This card has the full size of the slot and holds the picture, badge and level, so switching
    // this one object changes between the machine and its outline.
    Object& machine = Plate(slot, "Machine", "card", {.size = kSlot}).Owner();
    profile.machineImages[index] = Picture(machine, "Picture", picture, {{0, 32}});
    profile.machineImages[index]->Owner().SetScale(kMachineScale);
    Plate(machine, "Badge", "badge_blue", {{46, -40}, {68, 52}, kTopLeft});
    profile.machineLevelTexts[index] =
        Caption(machine, "levelText", "", {{46, -38}, {60, 44}, kTopLeft}, {30});
    // The stock pill hangs on the slot and not on the machine card, so it stays when that card is
    // hidden.
    profile.materialTexts[index] =
        AmountPill(slot, "stockText", MaterialIcon(material), {{6, -86}, {190, 46}});
}

/// A card for one total, whose number goes at `kTotal`.
Object& AddTotalCard(Object& row, std::string_view icon, std::string caption) {
    Object& card = Plate(row, "Total", "card", {.size = {kSlot.x, 180}}).Owner();
    Picture(card, "Icon", IconPath(icon), {{-58, 24}, {88, 88}});
    Label(card, "Caption", std::move(caption), {{0, -52}, {kSlot.x - 24, 40}}, {28, kCenter, kSoftInk});
    return card;
}
// Right of the icon: the icon spans x from -102 to -14 on the card, and the number from -10 to
// 106, inside the card's edge at 120.
constexpr Place kTotal{{48, 22}, {116, 70}};

void AddTotals(Object& panel, ProfilePopup& profile) {
    Object& row = Row(panel, "Totals", {{214, -312}, {1000, 180}}, kSlotGap);
    profile.pickupOrderText =
        Label(AddTotalCard(row, "orders/box", "Pickups"), "pickupOrderText", "", kTotal, {52});
    profile.deliveryOrderText =
        Label(AddTotalCard(row, "house", "Deliveries"), "deliveryOrderText", "", kTotal, {52});
    profile.prestigeText = Label(AddTotalCard(row, "prestige", "Prestige"), "prestigeText", "", kTotal, {52});

    SpriteNumberText& market =
        Box(AddTotalCard(row, "shop", "Markets"), "marketText", kTotal).Add<SpriteNumberText>();
    market.size = 50;
    // A digit's value is its index in numberSprites: entry 0 takes "kit/digit/0", entry 1
    // "kit/digit/1". Loading them in another order would show wrong numbers.
    for (int digit = 0; SpriteRef & sprite : market.numberSprites) {
        sprite = LoadSprite(fmt::format("kit/digit/{}", digit++));
    }
    profile.marketText = market;
}

}  // namespace

ProfilePopup& AddProfilePopup(Object& parent) {
    const PopupParts frame = PopupFrame(parent, "profilePopup", "Profile", {1540, 900});
    ProfilePopup& profile = frame.root.Add<ProfilePopup>();
    frame.close.onClick.Bind(profile, &ProfilePopup::ClosePopup);

    AddPortrait(frame.panel, profile);
    Label(frame.panel, "Heading", "Machines and stock", {{214, 338}, {990, 46}}, {34, kLeft, kSoftInk});
    // Four slots and three gaps make 996 across, two slots and one gap 512 down. That is room for
    // eight slots; more materials need a taller box.
    Object& grid =
        Box(frame.panel, "Machines", {{214, 52}, {4 * kSlot.x + 3 * kSlotGap, 2 * kSlot.y + kSlotGap}});
    grid.Add<GridLayout>(kSlot, Vec2{kSlotGap}, 4);
    for (int index = 0; index < kMaterialCount; ++index) AddSlot(grid, profile, index);
    AddTotals(frame.panel, profile);
    return profile;
}

}  // namespace brevanta
