#pragma once

#include "engine/gfx/image.h"

namespace brevanta {

/// What plays over the slot of a claimed pickup order: the piece is made, boxed, stamped and sent off. It
/// follows the slot as the queue moves up, and destroys itself when it ends or has nothing left to show.
class RandOrderCrafting : public Component {
public:
    static constexpr float kPackingSeconds = 3.8f;
    static constexpr float kLeavingSeconds = 0.75f;

    int orderId = 0;
    /// The tools at work.
    Handle<Object> start;
    Handle<Image> imageBig;
    /// The closed box. Its parent is the open one.
    Handle<Object> packBox;
    /// The stamp, and what bursts from it once it has landed.
    Handle<Object> finish;
    Handle<Object> finishFx;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    void CloseBox();
};

}  // namespace brevanta
