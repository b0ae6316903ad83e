#pragma once

namespace brevanta {

class BillboardVisible;
class Item;

/// Gives an item a style picker, which opens when its object is activated.
BillboardVisible& AddStylePicker(Item& item);

}  // namespace brevanta
