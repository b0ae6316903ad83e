/*
 * Builds the screens of the test advertisement and the test store on one overlay that outlives
 * scene changes. For each service, a view component goes on the overlay and its sheet below it
 * starts out of sight, so the view stays active while nothing shows. The views receive the texts
 * and the bar that change, and the buttons report straight to the service. A sheet is made only if
 * its service is present.
 */
#include "scenes/test_service_screens.h"

#include <limits>

#include "engine/gfx/canvas.h"
#include "engine/scene/world.h"
#include "platform/stand_ins/test_ads.h"
#include "platform/stand_ins/test_store.h"
#include "shop/test_sheets.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// Over all of the game, and under the notification banner.
constexpr int kSortOrder = std::numeric_limits<int>::max() - 1;
constexpr Color kAdBackground = Color::Hex(0x46306b);

void AddAdSheet(Object& overlay) {
    TestAdSheet& view = overlay.Add<TestAdSheet>();
    Object& sheet = Hidden(Dimmer(overlay, "TestAd"));
    sheet.Require<Image>().color = kAdBackground;
    view.sheet = sheet;

    Sunburst(sheet, {{0, 70}, {860, 860}});
    Caption(sheet, "Title", "Test advertisement", {{0, 420}, {1200, 100}}, {76});
    Button& picture =
        Pressable(Picture(Bob(Box(sheet, "Float", {{0, 80}}), {0, 16}, 0.9f), "Picture", "shop/test_ad"));
    // The service is fetched at the moment of the click and used without a check. That relies on
    // this sheet being built only when there is a service, as AddTestServiceScreens sees to.
    picture.onClick.Bind([] { TestAdSheet::Service()->Click(); });

    view.statusText = Caption(sheet, "statusText", "", {{0, -250}, {900, 70}}, {52});
    // Only the fill of the bar is kept, as that is the part the view has to change.
    view.progress = Bar(sheet, "progress", Tint::Green, {{0, -325}, {820, 48}}).fill;
    view.hintText = Caption(sheet, "hintText", "", {{0, -395}, {1200, 48}}, {34});
    Caption(sheet, "Notice", "This is a test service. No real advertisement is shown.",
            {{0, -470}, {1400, 44}}, {.size = 30, .color = kGold});

    Button& close =
        Pressable(Picture(sheet, "closeAdButton", "kit/close", {{-84, -84}, {96, 96}, kTopRight}));
    close.onClick.Bind([] { TestAdSheet::Service()->Close(); });
}

void AddStoreSheet(Object& overlay) {
    TestStoreSheet& view = overlay.Add<TestStoreSheet>();
    const PopupParts popup = PopupFrame(overlay, "TestStore", "Test store", {860, 600});
    view.sheet = popup.root;

    Object& card = Plate(popup.panel, "Product", "card", {{0, 90}, {740, 220}}).Owner();
    Picture(card, "Icon", IconPath("shop"), {{120, 2}, {150, 150}, kLeft});
    view.productText = Label(card, "productText", "", {{100, 42}, {480, 60}}, {44, kLeft});
    view.priceText = Label(card, "priceText", "", {{100, -34}, {480, 76}}, {64, kLeft, kGoodInk});
    Label(popup.panel, "Notice", "This is a test service: nothing is charged.", {{0, -76}, {740, 48}},
          {.size = 34, .color = kSoftInk});

    // Closing the sheet by its cross counts as cancelling the purchase, so both buttons share
    // this.
    const auto cancel = [] { TestStoreSheet::Service()->Cancel(); };
    popup.close.onClick.Bind(cancel);
    TextButton(popup.panel, "cancelButton", "Cancel", Tint::Red, {{-190, -190}, {320, 104}})
        .onClick.Bind(cancel);
    TextButton(popup.panel, "buyButton", "Buy", Tint::Green, {{190, -190}, {320, 104}}).onClick.Bind([] {
        TestStoreSheet::Service()->Buy();
    });
}

}  // namespace

void AddTestServiceScreens() {
    // The overlay stays from scene to scene, so a later call finds a view from the first one and
    // stops here. Either view is enough, since a game may have just one of the two services.
    if (Current<World>().FindFirst<TestAdSheet>() || Current<World>().FindFirst<TestStoreSheet>()) return;

    Object& overlay = Object::Create("TestServices");
    overlay.KeepAcrossScenes();
    overlay.Add<Canvas>(Canvas::Mode::Overlay, kSortOrder);
    if (TestStoreSheet::Service()) AddStoreSheet(overlay);
    // Comes after the store, and later siblings are drawn over earlier ones, so an advertisement
    // would cover the store's sheet.
    if (TestAdSheet::Service()) AddAdSheet(overlay);
}

}  // namespace brevanta
