/*
 * Draws an SVG document with librsvg and Cairo straight into the texels of an Image, then reorders
 * their bytes in place. Own releases the C objects on each way out, and Throw turns a GError into
 * an exception.
 */
#include "baker/rasterise.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace brevanta::baker {
namespace {

constexpr int kLargestSide = 8000;

template <auto Release, typename T>
auto Own(T* pointer) {
    return std::unique_ptr<T, decltype(Release)>(pointer, Release);
}

[[noreturn]] void Throw(GError* error) {
    // The exception copies the message before the temporary owner frees the error.
    throw std::runtime_error(Own<g_error_free>(error)->message);
}

int Texels(double pixels, double scale) {
    if (pixels * scale > kLargestSide) {
        throw std::runtime_error(fmt::format("more than {} texels on a side", kLargestSide));
    }
    // A tiny drawing still gets one texel: 3 pixels at a scale of 0.1 would round to 0.
    return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}

/// Cairo keeps a texel as one native 32-bit number, 0xAARRGGBB.
Color FromCairo(Color stored) {
    // Shifting the whole number gives the right channels on machines of either byte order. The
    // alpha stays premultiplied, as Cairo stores it.
    const auto argb = std::bit_cast<std::uint32_t>(stored);
    const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

}  // namespace

Image Rasterise(std::string_view svg, double width, double height, double scale) {
    GError* error = nullptr;
    const auto handle = Own<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) Throw(error);

    Image image(Texels(width, scale), Texels(height, scale));
    // The surface borrows the texels, so the vector must not be resized while it is in use.
    const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.texels.data()), CAIRO_FORMAT_ARGB32, image.width, image.height,
        image.width * static_cast<int>(sizeof(Color))));
    const auto context = Own<cairo_destroy>(cairo_create(surface.get()));

    // Stretched to whole texels, so that an opaque drawing stays opaque to its last row and column.
    cairo_scale(context.get(), image.width / width, image.height / height);
    // In the drawing's own units, since the context already scales. A width of 10.5 at scale 1
    // becomes 11 texels, stretched by 11 / 10.5.
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Throw(error);
    // Finishing completes any pending drawing, so the texels can be read directly.
    cairo_surface_finish(surface.get());

    std::ranges::transform(image.texels, image.texels.begin(), FromCairo);
    return image;
}

}  // namespace brevanta::baker
