/*
 * Decodes a PNG held in memory through libpng. The constructor reads the header and sets the size
 * only for a format it accepts, and each later Read goes on from the row where the last one
 * stopped. Errors leave libpng by longjmp rather than by exception.
 */
#include "engine/gfx/png_rows.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace brevanta {
namespace {

void TakeBytes(png_structp png, png_bytep bytes, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    // The callback has no return value, so a file that ends too early can only be reported by
    // jumping.
    if (count > unread.size()) png_longjmp(png, 1);
    std::memcpy(bytes, unread.data(), count);
    unread.remove_prefix(count);
}

void GiveUp(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

PngRows::PngRows(std::string_view file)
    : unread_(file),
      png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, Ignore)),
      info_(png_create_info_struct(png_)) {
    // libpng also gives null here when `png_` is null, so one test covers both.
    if (!info_) return;
    if (setjmp(png_jmpbuf(png_))) return;
    png_set_read_fn(png_, &unread_, TakeBytes);
    // The file's own checksums are enough, and this one covers far more bytes.
    png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png_, info_);
    if (png_get_color_type(png_, info_) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png_, info_) == 8 &&
        png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE) {
        size_ = glm::ivec2(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
    }
}

PngRows::~PngRows() {
    png_destroy_read_struct(&png_, &info_, nullptr);
}

bool PngRows::Read(int count, std::uint8_t* texels) {
    // The constructor's jump point ended with its stack frame, so each call sets its own.
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int row = 0; row < count; ++row) {
        png_read_row(png_, texels + row * png_get_rowbytes(png_, info_), nullptr);
    }
    return true;
}

}  // namespace brevanta
