/*
 * Builds the delivery truck's crossing: a dimmed screen, a road, a load of pieces and the truck.
 * The load and the truck are separate siblings. ShippingPopup gets both, together with the offset
 * that keeps the truck in place around its load.
 */
#include "scenes/shipping_screen.h"

#include <fmt/core.h>

#include "engine/anim/skeleton.h"
#include "orders/shipping_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kPieceSize{140, 140};
// Offsets from the middle of the load, stacked as a pyramid: three below, two at 85 and one at
// 165. One piece is made per seat, so a new seat brings its own piece.
constexpr Vec2 kSeats[] = {{-100, 0}, {100, 0}, {0, 0}, {-52, 85}, {52, 85}, {0, 165}};
/// Where in the truck's drawing the middle of its load is, from the lower left corner.
constexpr Vec2 kLoadInDrawing{221, 190};
constexpr float kLoadHeight = 40;

ShippingPopup::Piece AddPiece(Object& vehicle, int number) {
    Object& piece = Box(vehicle, fmt::format("Piece{}", number));
    Image& picture = Picture(piece, "Image", "", {.size = kPieceSize});
    return {piece, picture, Effect(piece, "DropFx", Sparkles(110))};
}

}  // namespace

ShippingPopup& AddShippingPopup(Object& layer) {
    Object& root = Hidden(Dimmer(layer, "shippingPopup"));
    root.Require<Image>().color = kDim.WithAlpha(0.25f);
    ShippingPopup& popup = root.Add<ShippingPopup>();

    // The road's centre is at 40 - 160 = -120, so it spans -185 to -55, and the kerbs sit on its
    // edges.
    Image& road = Box(root, "Road", {{0, kLoadHeight - 160}, {kScreenSize.x, 130}}).Add<Image>();
    road.color = Color::Hex(0x7d6f78);
    for (const float side : {-1.f, 1.f}) {
        Box(road.Owner(), "Kerb", {{0, side * 65}, {kScreenSize.x, 12}}).Add<Image>().color = kPaper;
    }
    for (float x = -900; x <= 900; x += 200) {
        Box(road.Owner(), "Dash", {{x, 0}, {100, 10}}).Add<Image>().color = kGold;
    }

    Object& vehicle = Box(root, "mainMove", {{0, kLoadHeight}});
    popup.mainMove = vehicle;
    popup.seats.assign(std::begin(kSeats), std::end(kSeats));
    for (int number = 1; number <= std::ssize(kSeats); ++number) {
        popup.tasks.push_back(AddPiece(vehicle, number));
    }

    // The truck follows its load, so that the side of its bed is drawn over the pieces.
    Object& truck = Box(root, "followMove");
    truck.Add<Skeleton>("truck", "drive");
    popup.followMove = truck;
    // Brings the middle of the truck's bed onto the load. A pivot at (221, 0) would give (0,
    // -190), a truck 190 below its load. The effect below uses the negated offset, which leads
    // back to that middle.
    popup.followOffset = LoadSprite("orders/truck")->pivot - kLoadInDrawing;
    popup.dropFx = Effect(truck, "dropFx", Sparkles(180), -popup.followOffset);
    return popup;
}

}  // namespace brevanta
