#pragma once

#include <string_view>

#include "engine/gfx/sprite.h"
#include "platform/disk.h"

// Pictures as PNG. A failure of the disk is logged, and never stops the game.

namespace brevanta {

/// Null for bytes that are no picture.
[[nodiscard]] SpriteRef SpriteFromPng(std::string_view png);
/// Null for a file that is missing or is no picture.
[[nodiscard]] SpriteRef ReadPicture(const Disk::Path& file);
/// Says whether it was written. Any thread may call this.
bool WritePicture(Disk& disk, const Disk::Path& file, std::string_view png);

}  // namespace brevanta
