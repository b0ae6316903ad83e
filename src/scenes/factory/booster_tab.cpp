/*
 * Builds the shop's booster tab: the shelf of boosters for sale on the left, the player's own on
 * the right, and the dialog that confirms a use. Both kinds of card and the dialog share
 * AddBoosterFace, which draws the picture with its count and timer, and AddPackBoosters uses it
 * again for the contents of a pack. The created parts are stored in BoosterShelf and BoosterPopup,
 * which sit on the shop's object.
 */
#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "scenes/factory/shop_screens.h"
#include "shop/booster_drag.h"
#include "shop/booster_popup.h"
#include "shop/booster_shelf.h"
#include "shop/packs.h"
#include "shop/shop_popup.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Four shelf cards with three gaps of 12 need 4 * 206 + 36 = 860, which fits the shelf's 920.
constexpr float kShelfWidth = 920, kOwnedWidth = 466;
constexpr Vec2 kShelfCard{206, 270}, kOwnedCard{408, 132};

BoosterCard& AddShelfTemplate(Object& parent) {
    Object& plate = Hidden(Plate(parent, "ShelfTemplate", "card", {.size = kShelfCard})).Owner();
    BoosterCard& card = AddBoosterFace(plate, {{0, 26}, {124, 124}});
    card.title = Label(plate, "Title", "", {{0, -28}, {186, 34}, kTop}, {26});

    const auto [button, price] =
        PriceButton(plate, "BuyButton", "", "gem", Tint::Green, {{0, 48}, {178, 72}, kBottom});
    price.Owner().name = "Cost";
    card.button = button;
    // On a shelf card the number is the cost in gems; on an owned card it is a plain label next to
    // the Use button.
    card.number = price;
    card.arrow = Hidden(
        Bob(Picture(button.Owner(), "Arrow", IconPath("arrow_up"), {{-8, -8}, {48, 48}, kTopRight}).Owner()));
    card.best = Picture(plate, "Best", "shop/best", {{34, -96}, {76, 76}, kTopLeft}).Owner();
    return card;
}

BoosterCard& AddOwnedTemplate(Object& parent) {
    Image& face = Hidden(Plate(parent, "OwnedTemplate", "card", {.size = kOwnedCard}));
    // The face has to catch the pointer, since BoosterDrag sits on the same object and is moved by
    // it.
    face.catchesPointer = true;
    Object& plate = face.Owner();
    plate.Add<BoosterDrag>();

    BoosterCard& card = AddBoosterFace(plate, {{66, 6}, {100, 100}, kLeft});
    card.title = Label(plate, "Title", "", {{60, 38}, {252, 36}}, {28, kLeft});
    card.number = Label(plate, "Number", "", {{-4, -16}, {124, 40}}, {30, kLeft, kSoftInk});
    card.button = TextButton(plate, "UseButton", "Use", Tint::Purple, {{-76, -17}, {124, 72}, kRight});
    return card;
}

void AddShelf(ShopPopup& shop, Object& content) {
    BoosterShelf& shelf = shop.Owner().Add<BoosterShelf>();
    shop.shelf = shelf;
    // Copies the handle as it is now, so shop.boosterPopup has to be set before this function
    // runs.
    shelf.boosterPopup = shop.boosterPopup;
    // The template belongs to the content and not to the grid of cards, so the grid does not keep
    // a cell for it.
    shelf.boosterItemPref = AddShelfTemplate(content);

    const Place place{{kShelfWidth / 2, 0}, {kShelfWidth, kShopTabSize.y}, kLeft};
    const ScrollView& list = ScrollList(content, "Shelf", place, ScrollView::Direction::Vertical);
    // The cards get a box of their own inside the scrolled content, because they are laid out as a
    // grid and the box has to grow with their number.
    Object& cards = Box(*list.content, "Cards");
    cards.Add<GridLayout>(kShelfCard, Vec2{12, 12}, 4);
    cards.Add<ContentFitter>();
    shelf.boosterContent = cards;
}

// The panel fills the right edge of the tab: its centre lies half its width, 233, to the left of
// that edge. The template hangs on the layer outside the list, while the row that leads to the
// bank is a real entry inside it.
void AddOwnedList(BoosterPopup& owned, Object& content) {
    owned.popup = Layer(content, "boosterPopup");
    Object& panel =
        Box(*owned.popup, "Panel", {{-kOwnedWidth / 2, 0}, {kOwnedWidth, kShopTabSize.y}, kRight});
    Label(panel, "Heading", "Your boosters", {{0, -24}, {kOwnedWidth, 48}, kTop}, {38});
    owned.hintText =
        Label(panel, "hintText", "", {{0, -64}, {kOwnedWidth, 34}, kTop}, {26, kCenter, kSoftInk});
    owned.boosterItemPref = AddOwnedTemplate(*owned.popup);

    const Place place{{0, 275}, {kOwnedWidth, 550}, kBottom};
    owned.haveScrollRect = ScrollList(panel, "haveScrollRect", place, ScrollView::Direction::Vertical, 10);
    Button& more =
        Pressable(Plate(*owned.haveScrollRect->content, "shopItem", "card_good", {.size = kOwnedCard}));
    more.onClick.Bind(owned, &BoosterPopup::ShowBankShop);
    owned.shopItem = more.Owner();
    Picture(more.Owner(), "Icon", "shop/gems_2", {{68, 4}, {116, 116}, kLeft});
    Paragraph(more.Owner(), "Text", "Get gems for more boosters", {{60, 2}, {252, 90}}, {30, kLeft});
}

void AddUseConfirmation(BoosterPopup& owned, Object& dialogs) {
    const PopupParts frame = PopupFrame(dialogs, "directUsePopup", "", {900, 620});
    owned.directUsePopup = frame.root;
    frame.close.onClick.Bind(owned, &BoosterPopup::CloseDirectUsePopup);

    Sunburst(frame.panel, {{0, 106}, {320, 320}});
    // The outer box floats and the inner one holds the face, so the movement does not touch the
    // card's own position.
    Object& card = Bob(Box(frame.panel, "Floating", {{0, 102}}), {0, 10}, 1);
    owned.directUseCard = AddBoosterFace(Box(card, "Card"), {.size = {180, 180}});
    // The card's title is the heading of the dialog itself, so whatever writes a booster's title
    // to this card also names the dialog.
    owned.directUseCard->title = frame.title;
    Image& board = Board(frame.panel, "Question", {{0, -70}, {800, 84}});
    owned.valueText = Caption(board.Owner(), "valueText", "", {.size = {760, 70}}, {38});
    owned.directUseButton =
        TextButton(frame.panel, "directUseButton", "Use", Tint::Green, {{0, 104}, {340, 104}, kBottom});
}

}  // namespace

BoosterCard& AddBoosterFace(Object& card, const Place& picture) {
    // Everything is scaled by the picture's width, so the picture is expected to be square. For
    // the owned card, with side 100 at {66, 6}, the count is centred at {98, 40} and the timer at
    // {66, -36}.
    const float side = picture.size.x;
    const auto beside = [&](Vec2 offset, Vec2 size) {
        return Place{picture.at + offset * side, size, picture.anchor};
    };

    BoosterCard& face = card.Add<BoosterCard>();
    face.image = Picture(card, "Image", "", picture);
    face.xNumber = Caption(card, "xNumber", "", beside({0.32f, 0.34f}, {side, side * 0.45f}),
                           {std::max(side * 0.34f, 28.f)});
    face.timer = Caption(card, "Timer", "", beside({0, -0.42f}, {side, side * 0.4f}),
                         {std::max(side * 0.26f, kSmallestText)});
    return face;
}

// The strip for the counts is taken off the height first: a place 126 high leaves pictures of 126
// - 44 = 82. The spacing is the gap between neighbouring cards.
Object& AddPackBoosters(Object& parent, std::string name, const Pack& pack, const Place& place,
                        float spacing) {
    constexpr float kCountHeight = 44;
    const float side = place.size.y - kCountHeight;
    Object& row = Row(parent, std::move(name), place, spacing);
    for (const auto& [id, copies] : pack.boosters) {
        const Booster* booster = Current<BoosterScriptable>().Find(id);
        // An id that the booster list does not know is left out before its box is made, so the row
        // has no empty slot.
        if (!booster) continue;
        Object& card = Box(row, id, {.size = {side, place.size.y}});
        AddBoosterFace(card, {{0, -side / 2}, {side, side}, kTop}).Show(OwnedBooster(*booster));
        Label(card, "Number", fmt::format("x{}", copies), {{0, 16}, {side, 38}, kBottom}, {30});
    }
    return row;
}

void AddBoosterTab(const FactoryStage& stage, ShopPopup& shop, Object& content) {
    BoosterPopup& owned = shop.Owner().Add<BoosterPopup>();
    // Has to come before AddShelf, which copies this handle into the shelf.
    shop.boosterPopup = owned;
    AddShelf(shop, content);
    AddOwnedList(owned, content);
    AddUseConfirmation(owned, stage.dialogs);
    // Hands over the function itself, so the panning can ask at any moment whether a card is being
    // held. The camera must already have its CameraPanning, which AddStage adds.
    stage.camera.Owner().Require<CameraPanning>().isBoosterCardHeld = BoosterDrag::IsAnyHeld;
}

}  // namespace brevanta
