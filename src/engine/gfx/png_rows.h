#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

struct png_struct_def;
struct png_info_def;

namespace brevanta {

/// Decodes a PNG file, as the baker writes them, a few rows at a time. The file's bytes must outlive it.
class PngRows {
public:
    explicit PngRows(std::string_view file);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Zero when the file is not of four 8-bit channels, or is interlaced.
    [[nodiscard]] glm::ivec2 Size() const { return size_; }

    /// The next rows, packed. False when the file is damaged.
    [[nodiscard]] bool Read(int count, std::uint8_t* texels);

private:
    std::string_view unread_;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    glm::ivec2 size_{0, 0};
};

}  // namespace brevanta
