/*
 * Resets the image to its sprite's size and then scales it to the square, both on enabling and at
 * the start.
 */
#include "ui/fitters/native_size_scale.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace brevanta {

void NativeSizeScale::SetNativeSize() {
    if (!image) image = Owner().Get<Image>();
    if (!image || !image->sprite) return;
    image->SetNativeSize();

    const Vec2 size = image->Owner().Size();
    // A sprite of 200 by 50 and a side of 100 give 0.5, so it shows as 100 by 25.
    float scale = maxSize / std::max(size.x, size.y);
    if (useHalfSize && scale > 0.5f) scale *= 0.5f;
    image->Owner().SetScale(scale);

    if (!childInverse || scale == 0) return;
    for (const auto& child : Owner().Children()) child->SetScale(1 / scale);
}

Routine NativeSizeScale::LateSetNativeSize() {
    co_yield Seconds{1};
    SetNativeSize();
}

void NativeSizeScale::OnStart() {
    // An image on this object replaces one that was assigned.
    if (Image* own = Owner().Get<Image>()) image = own;
    SetNativeSize();
}

}  // namespace brevanta
