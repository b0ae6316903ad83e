/*
 * Runs a popup's release animation against the clock: two pieces must lie on their cards after 2.9
 * seconds, the popup must be hidden at 3.3, and only by 3.5 may the bound callback have run,
 * exactly once.
 */
#include "orders/shipping_popup.h"

#include "engine/gfx/canvas.h"
#include "scenes/shipping_screen.h"
#include "support/engine_test.h"
#include "ui/kit/basics.h"

namespace brevanta {
namespace {

using Shipping = EngineTest;

TEST_F(Shipping, AReleaseDropsEachPieceOnItsCardAndReportsAfterThePopupHasClosed) {
    Object& screen = Object::Create("Screen").Add<Canvas>().Owner();
    ShippingPopup& popup = AddShippingPopup(screen);
    const ShippingPopup::Targets cards{kit::Box(screen, "A", {{-300, -400}}),
                                       kit::Box(screen, "B", {{90, -400}})};
    int reports = 0;
    popup.onReleased.Bind([&reports] { ++reports; });

    popup.ShowShippingRelease(2, {LoadSprite("orders/box"), nullptr}, cards);
    Wait(2.9);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LT(glm::distance(popup.tasks[i].transform->Position(), cards[i]->Position()), 1);
    }
    // Two pieces were released, so the third slot must stay hidden.
    EXPECT_FALSE(popup.tasks[2].transform->IsActive());
    Wait(0.4);
    EXPECT_FALSE(popup.Owner().IsActive());
    // Hidden already, yet not reported.
    EXPECT_EQ(reports, 0);
    Wait(0.2);
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace brevanta
