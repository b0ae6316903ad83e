/*
 * Checks that a bitmap comes back unchanged from PNG, that broken files give no bitmap, and that
 * shrinking averages colour correctly.
 */
#include "engine/gfx/bitmap.h"

#include <gtest/gtest.h>

namespace brevanta {
namespace {

TEST(BitmapTest, SurvivesBeingWrittenAndRead) {
    Bitmap bitmap(3, 2, Color::Hex(0x336699));
    bitmap.Set(2, 0, Color::Hex(0xff8000, 0.2f));
    EXPECT_EQ(Bitmap::FromPng(bitmap.ToPng()), bitmap);
}

TEST(BitmapTest, RefusesBrokenAndHugeFiles) {
    const std::string good = Bitmap(8, 8, kWhite).ToPng();
    std::string damaged = good;
    // Changes a byte inside the compressed data and leaves its checksum as it was.
    damaged[good.find("IDAT") + 8] ^= 0x55;
    // A sound header for 30000 x 30000 pixels.
    constexpr char kHeader[] = "IHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\x66\x27\xf8\xba";
    // Replaces the chunk's name, its 13 bytes of data and its checksum: 4 + 13 + 4 = 21. The
    // length is given because the header contains zero bytes.
    const std::string huge = std::string(good).replace(good.find("IHDR"), 21, kHeader, 21);

    for (const std::string& file :
         {std::string(), std::string("GIF89a"), good.substr(0, 50), damaged, huge}) {
        EXPECT_FALSE(Bitmap::FromPng(file)) << file.size();
    }
}

TEST(BitmapTest, ShrinksWithoutTakingColourFromClearPixels) {
    Bitmap bitmap(4, 2, kClear);
    bitmap.Set(0, 0, kWhite);
    const Bitmap small = bitmap.Resized(2, 1);
    // One opaque pixel in four leaves an alpha of 255 / 4, rounded to 64. A plain average would
    // also have darkened the white.
    EXPECT_EQ(small.At(0, 0), kWhite.WithAlpha(64 / 255.f));
    EXPECT_EQ(small.At(1, 0), kClear);
}

}  // namespace
}  // namespace brevanta
