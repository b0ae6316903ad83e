#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "baker/files.h"
#include "baker/image.h"
#include "baker/palette.h"

namespace brevanta::baker {

using Point = std::array<double, 2>;
using Border = std::array<double, 4>;

/// Which of the pictures in a drawing is wanted.
struct View {
    std::set<std::string> layers;
    /// Empty for the whole drawing.
    std::string part;
    Palette palette;
};

/// One SVG file, checked against the rules in docs/assets.md. Any number of threads may render it at once.
class Drawing {
public:
    struct Part {
        std::string name;
        Point pivot;
    };

    /// Throws SourceError.
    explicit Drawing(Path file);

    [[nodiscard]] Point Size() const { return size_; }
    [[nodiscard]] Point Pivot() const { return pivot_; }
    [[nodiscard]] const std::optional<Border>& StretchBorder() const { return border_; }
    [[nodiscard]] const std::vector<Part>& Parts() const { return parts_; }
    [[nodiscard]] bool HasLayer(const std::string& name) const { return layers_.contains(name); }
    [[nodiscard]] bool IsColoredBy(const Palette& palette) const;

    [[nodiscard]] Image Render(const View& view, double scale) const;

private:
    void ReadRoot(pugi::xml_node root);
    void ReadParts(pugi::xml_node root);
    void ReadElements();

    /// Nothing if the attribute is absent.
    template <std::size_t Count>
    std::optional<std::array<double, Count>> Numbers(pugi::xml_node node, const char* attribute) const;

    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const;

    Path file_;
    std::string text_;
    pugi::xml_document document_;
    Point size_{};
    Point pivot_{};
    std::optional<Border> border_;
    std::vector<Part> parts_;
    std::set<std::string> layers_;
    std::set<std::string> classes_;
};

}  // namespace brevanta::baker
