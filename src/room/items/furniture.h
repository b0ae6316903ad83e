#pragma once

#include <string_view>

#include "engine/gfx/line_renderer.h"
#include "room/items/item.h"

namespace brevanta {

/// What decorations, pieces and flowers share: a tap event, and blinking.
class Furniture : public Item {
public:
    void OnTap() override { Tapped("Tap"); }
    void OnMasterTap() override { Tapped("Master Tap"); }
    void OnFollowerTap() override { Tapped("Follower Tap"); }

    void BlinkImage(bool on);

    /// Never in the room scene.
    Event<> onTap;

protected:
    explicit Furniture(ItemType type) { itemType = type; }

private:
    void Tapped(std::string_view how);
};

/// A decoration, or a piece of furniture that can be ordered.
class DecorItem : public Furniture {
public:
    DecorItem() : Furniture(ItemType::DECOR) {}

    void OnTap() override {
        if (!isBase) Furniture::OnTap();
    }
};

/// A piece of furniture that can also be put into storage.
class PieceItem : public Furniture {
public:
    PieceItem() : Furniture(ItemType::PIECE) {}
};

/// A plant. While it is dragged, the line of its child "Range" shows where it belongs.
class FlowerItem : public Furniture {
public:
    FlowerItem() : Furniture(ItemType::FLOWER) {}

    void StartDrag() override;
    void EndDrag() override;

private:
    void OnStart() override;
    void ShowRange(bool show);

    Handle<LineRenderer> lineRenderer;
};

}  // namespace brevanta
