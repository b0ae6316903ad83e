/*
 * Turns PNG bytes into sprites and carries them to and from the disk, reporting a system error as
 * a log entry and a null or false result.
 */
#include "room/sharing/picture_files.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/gfx/bitmap.h"

namespace brevanta {

SpriteRef SpriteFromPng(std::string_view png) {
    std::optional<Bitmap> picture = Bitmap::FromPng(png);
    return picture ? MakeSprite(std::move(*picture)) : nullptr;
}

SpriteRef ReadPicture(const Disk::Path& file) {
    // Exceptions of other types pass through to the caller.
    try {
        return SpriteFromPng(Current<Disk>().Read(file));
    } catch (const std::system_error& error) {
        Log::Warning("The picture {} could not be read: {}", file.string(), error.what());
        return nullptr;
    }
}

// The disk is handed in, so this does no lookup of its own on a worker thread.
bool WritePicture(Disk& disk, const Disk::Path& file, std::string_view png) {
    try {
        disk.Write(file, png);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("The picture {} could not be written: {}", file.string(), error.what());
        return false;
    }
}

}  // namespace brevanta
