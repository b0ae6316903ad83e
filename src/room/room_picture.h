#pragma once

#include <memory>
#include <string_view>

namespace brevanta {

class Material;
class Object;

/// Makes the white panes of a window show the view of map 1, 2 or 3, on a sprite or on an image of any size.
/// Any other number counts as the nearest of them.
std::shared_ptr<Material> WindowMaterial(int map);

/// Replaces the children of an interface object with a picture of a fully furnished room, as large as fits
/// its rectangle. An unknown room leaves it empty and gives false; an unknown theme counts as 0.
bool ShowRoomPicture(Object& content, std::string_view roomName, int theme, int map);

}  // namespace brevanta
