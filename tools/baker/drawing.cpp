/*
 * Parses an SVG file once, checks it in the constructor and then renders chosen pictures from it.
 * ReadRoot has to run before ReadParts, because a part without a pivot of its own takes the
 * root's. ReadElements gathers the layer and class names that HasLayer and IsColoredBy look up.
 * Errors found in the constructor mostly carry a line worked out from text_, while a failure in
 * Render names only the file. Render edits a copy, so the parsed document stays the same for the
 * next call.
 */
#include "baker/drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "baker/rasterise.h"

namespace brevanta::baker {
namespace {

bool IsOneOf(pugi::xml_node node, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, node.name()) != names.end();
}

/// The id that an attribute points at, as `href="#id"` or `url(#id)`; empty if there is none.
std::string ReferredId(pugi::xml_attribute attribute) {
    constexpr std::string_view kUrl = "url(#";
    const std::string value = attribute.value();
    // Matching the end of the name covers both `href` and `xlink:href`. An href that does not
    // start with # falls through to the url search and normally yields nothing.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return value.substr(1);
    const std::size_t url = value.find(kUrl);
    if (url == std::string::npos) return {};
    const std::size_t start = url + kUrl.size();
    // For `url(#glow)` the id starts at 5 and the bracket is at 9, so four characters are taken.
    return value.substr(start, value.find(')', start) - start);
}

/// Moves an element into <defs>, where it is not drawn but a <use> elsewhere still finds it.
void Hide(pugi::xml_node node) {
    // The new <defs> takes the node's own place, and the node moves into it with all its children.
    // The handle stays valid after the move.
    node.parent().insert_child_before("defs", node).append_move(node);
}

}  // namespace

// file_ is declared before text_, so it is already set when ReadFile uses it. Swapping the two
// members would read from an empty path.
Drawing::Drawing(Path file) : file_(std::move(file)), text_(ReadFile(file_)) {
    // load_buffer parses a copy of its own, so text_ stays unaltered for counting lines.
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw SourceError(file_, LineAt(text_, parsed.offset), parsed.description());
    ReadRoot(document_.document_element());
    ReadParts(document_.document_element());
    ReadElements();
}

void Drawing::Fail(pugi::xml_node node, std::string_view message) const {
    throw SourceError(file_, LineAt(text_, node.offset_debug()), message);
}

// Takes exactly Count numbers parted by white space, so "0 0 64 64" passes for four, while commas
// or a unit such as "64px" are refused.
template <std::size_t Count>
std::optional<std::array<double, Count>> Drawing::Numbers(pugi::xml_node node, const char* attribute) const {
    if (!node.attribute(attribute)) return std::nullopt;
    std::istringstream in(node.attribute(attribute).value());
    std::array<double, Count> numbers{};
    for (double& number : numbers) in >> number;
    // The stream has failed if there were too few numbers or something else stood in their place.
    // If it has not, one more readable character means that there is too much, as with the 8 in
    // "64 64 8" for two numbers.
    if (char extra = 0; !in || in >> extra) {
        Fail(node, fmt::format("{} must be {} plain number{}", attribute, Count, Count == 1 ? "" : "s"));
    }
    return numbers;
}

void Drawing::ReadRoot(pugi::xml_node root) {
    const auto width = Numbers<1>(root, "width");
    const auto height = Numbers<1>(root, "height");
    if (!width || !height || width->front() <= 0 || height->front() <= 0) {
        Fail(root, "the root needs a width and a height above 0");
    }
    size_ = {width->front(), height->front()};

    const auto viewBox = Numbers<4>(root, "viewBox");
    // With equal sizes, one unit in the drawing is one pixel of its size. Only the last two
    // numbers are compared, and they must match exactly.
    if (!viewBox || Point{(*viewBox)[2], (*viewBox)[3]} != size_) {
        Fail(root, fmt::format("the root needs a viewBox of its own size, {} x {}", size_[0], size_[1]));
    }

    // Without data-pivot the pivot is the centre, so a 64 x 32 drawing gets (32, 16).
    pivot_ = Numbers<2>(root, "data-pivot").value_or(Point{size_[0] / 2, size_[1] / 2});
    border_ = Numbers<4>(root, "data-border");
    if (!border_) return;
    const auto [left, top, right, bottom] = *border_;
    // Opposite borders may meet but not overlap: in a width of 64, 40 and 24 pass, 40 and 30 do
    // not.
    if (std::ranges::min(*border_) < 0 || left + right > size_[0] || top + bottom > size_[1]) {
        Fail(root, "data-border does not fit inside the drawing");
    }
}

// A drawing without data-part is left as a whole. As soon as one part exists, each child of the
// root that can draw something must be a part, or it would show up in the picture of every part.
void Drawing::ReadParts(pugi::xml_node root) {
    const pugi::xpath_node_set groups = root.select_nodes(".//*[@data-part]");
    if (groups.empty()) return;
    for (const pugi::xpath_node& match : groups) {
        if (match.parent() != root) Fail(match.node(), "a part must be a child of the root");
    }
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element || IsOneOf(child, {"defs", "style", "title", "desc"}))
            continue;
        const std::string name = child.attribute("data-part").value();
        if (name.empty()) Fail(child, fmt::format("<{}> belongs to no part", child.name()));
        // Render picks a part by name, so two of the same name would be drawn together.
        if (std::ranges::count(parts_, name, &Part::name) > 0) {
            Fail(child, fmt::format("there is already a part \"{}\"", name));
        }
        parts_.push_back({name, Numbers<2>(child, "data-pivot").value_or(pivot_)});
    }
}

void Drawing::ReadElements() {
    const pugi::xpath_node_set elements = document_.select_nodes("//*");
    std::set<std::string> ids;
    // All ids are gathered before any reference is checked, since an element may refer to one
    // further down.
    for (const pugi::xpath_node& match : elements) ids.insert(match.node().attribute("id").value());

    for (const pugi::xpath_node& match : elements) {
        const pugi::xml_node node = match.node();
        if (IsOneOf(node, {"text", "filter", "image"})) {
            Fail(node, fmt::format("a drawing may not use <{}>", node.name()));
        }
        // The renderer would leave the shape out without a word.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string id = ReferredId(attribute);
            if (!id.empty() && !ids.contains(id)) Fail(node, fmt::format("nothing has the id \"{}\"", id));
        }
        if (const auto layer = node.attribute("data-layer")) layers_.insert(layer.value());
        // Splits the attribute at white space, so "wood glow" adds two classes.
        std::istringstream classes(node.attribute("class").value());
        classes_.insert(std::istream_iterator<std::string>(classes), {});
    }
}

bool Drawing::IsColoredBy(const Palette& palette) const {
    return std::ranges::any_of(classes_, [&](const std::string& name) { return palette.Colors(name); });
}

// The image has the size of the whole drawing even when only one part is wanted, so the pivots and
// the border hold for it unchanged apart from the scale.
Image Drawing::Render(const View& view, double scale) const {
    pugi::xml_document copy;
    copy.reset(document_);
    // The matches are collected before the loop starts, so moving nodes does not disturb it.
    for (const pugi::xpath_node& match : copy.select_nodes("//*[@data-layer or @data-part]")) {
        const auto layer = match.node().attribute("data-layer");
        const auto part = match.node().attribute("data-part");
        // An element without data-layer is kept in every view, and an empty set of layers hides
        // each one that has it.
        const bool unwantedLayer = layer && !view.layers.contains(layer.value());
        const bool otherPart = part && !view.part.empty() && view.part != part.value();
        if (unwantedLayer || otherPart) Hide(match.node());
    }
    // The palette marks its values !important, so they win over the drawing's own style attributes
    // as well.
    copy.document_element().append_child("style").text() = view.palette.StyleSheet().c_str();

    std::ostringstream svg;
    copy.save(svg, "", pugi::format_raw);
    try {
        return Rasterise(svg.view(), size_[0], size_[1], scale);
    } catch (const std::runtime_error& error) {
        const std::string_view message = error.what();
        // Only the first line of the message is kept, as a SourceError is a single line.
        throw SourceError(file_, message.substr(0, message.find('\n')));
    }
}

}  // namespace brevanta::baker
