/*
 * Declares the builder of the order preview, which returns the new component.
 */
#pragma once

namespace brevanta {

class Object;
class OrderPreviewPopup;

OrderPreviewPopup& AddOrderPreview(Object& layer);

}  // namespace brevanta
