#pragma once

namespace brevanta {

/// Defines the template `RoomTemplatePath(name)` of every room: a `RoomManager` at `kRoomCenter` whose
/// children are the walls, the locked `DecorItem` "WindowFrame" with its child "Window", a `DecorItem` for
/// each piece, named by its identifier, and the `TrashItem`s. All is active, in theme 0 and on map 1: change
/// those with `Item::SetLevel` and `WindowMaterial`.
void DefineRoomTemplates();

}  // namespace brevanta
