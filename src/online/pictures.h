#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/routine.h"

// Pictures that come from outside the game, as PNG. One that is broken or huge is refused.
namespace brevanta {

[[nodiscard]] std::optional<Bitmap> DecodePicture(std::string_view bytes);

[[nodiscard]] std::string FileAddress(const std::filesystem::path& file);
/// The bytes behind a "file://" address; empty when there are none to be had.
[[nodiscard]] std::string ReadFileAddress(std::string_view address);

/// Fetches an http or https address. `arrived` is called only with a picture.
Routine DownloadPicture(std::string address, std::function<void(SpriteRef)> arrived);
/// The same for the record's `avatarUrl`, which may also name a file.
Routine DownloadAvatar(std::function<void(SpriteRef)> arrived);

}  // namespace brevanta
