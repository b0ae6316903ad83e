#pragma once

namespace brevanta {

class Object;
class ShippingPopup;

/// The delivery truck's crossing, for the factory and for the room. `layer` fills the screen. The popup
/// starts hidden, and keeps the pointer from everything under it while it shows.
ShippingPopup& AddShippingPopup(Object& layer);

}  // namespace brevanta
