/*
 * Converts records to XML and back by walking their fields, so that the element tree mirrors the
 * nesting of the types. Write and Read are recursive counterparts that choose a branch by type at
 * compile time; a change to how one stores a type needs the matching change in the other. ToXml
 * and FromXml add the root element around them, and FromXml checks the root's name before reading
 * and repairs the result afterwards.
 */
#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <pugixml.hpp>

#include "core/record/document_reader.h"
#include "engine/base/fault.h"

// Records as XML: an element to a field, and an `item` element to an entry of a list.
namespace brevanta {
namespace xml {

inline constexpr const char* kItem = "item";
/// The attribute of an optional value that is not there.
inline constexpr const char* kNil = "nil";

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// The order of the branches matters: std::string is a range too, so it must be caught before the
// branch that writes items.
template <class T>
void Write(pugi::xml_node node, const T& value) {
    if constexpr (Record<T>) {
        ForEachField(value, [&node](std::string_view name, const auto& field) {
            Write(node.append_child(std::string(name).c_str()), field);
        });
    } else if constexpr (kIsOptional<T>) {
        if (value) return Write(node, *value);
        // An empty optional still gets its element, marked nil, so Read can tell it from a missing
        // one, which keeps the target's value.
        node.append_attribute(kNil) = true;
    } else if constexpr (std::same_as<T, std::string>) {
        node.text() = value.c_str();
    } else if constexpr (std::same_as<T, DateTime>) {
        Write(node, value.ToString());
    } else if constexpr (std::same_as<T, Vec3>) {
        Write(node, std::array{value.x, value.y, value.z});
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& entry : value) Write(node.append_child(kItem), entry);
    } else if constexpr (std::is_enum_v<T>) {
        // Stored by number, so renumbering the enumerators changes what existing files mean.
        node.text() = static_cast<int>(value);
    } else {
        node.text() = value;
    }
}

/// A missing element leaves its target as it is.
template <class T>
void Read(pugi::xml_node node, T& target) {
    if (!node) return;
    if constexpr (Record<T>) {
        ForEachField(target, [&node](std::string_view name, auto& field) {
            Read(node.child(std::string(name).c_str()), field);
        });
    } else if constexpr (kIsOptional<T>) {
        target.reset();
        if (!node.attribute(kNil)) Read(node, target.emplace());
    } else if constexpr (std::same_as<T, std::string>) {
        target = node.text().get();
    } else if constexpr (std::same_as<T, DateTime>) {
        // Text that is not a date keeps the value the target had.
        target = DateTime::Parse(node.text().get()).value_or(target);
    } else if constexpr (std::same_as<T, Vec3>) {
        std::array<float, 3> axes{};
        Read(node, axes);
        target = {axes[0], axes[1], axes[2]};
    } else if constexpr (std::ranges::range<T>) {
        const auto items = node.children(kItem);
        // A list takes on the number of items in the file; a fixed array keeps its own size.
        if constexpr (requires { target.resize(0); })
            target.assign(std::distance(items.begin(), items.end()), {});
        pugi::xml_node item = node.child(kItem);
        // An array of 3 with 2 items in the file gets a null node for its third entry, which Read
        // skips; a fourth item would be ignored.
        for (auto& entry : target) Read(std::exchange(item, item.next_sibling(kItem)), entry);
    } else if constexpr (std::same_as<T, bool>) {
        target = node.text().as_bool();
    } else if constexpr (std::same_as<T, double>) {
        target = node.text().as_double();
    } else if constexpr (std::same_as<T, float>) {
        target = SaturateToFloat(node.text().as_double());
    } else {
        target = static_cast<T>(node.text().as_int());
    }
}

}  // namespace xml

/// The root element is named after the record's type.
template <Record T>
[[nodiscard]] std::string ToXml(const T& record) {
    pugi::xml_document document;
    xml::Write(document.append_child(TypeName(typeid(T)).c_str()), record);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

/// Throws `UnreadableDocument`. The record is repaired as one from a save file is.
template <Record T>
[[nodiscard]] T FromXml(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps text made only of spaces when it is an element's sole content, so a
    // string field holding one space is not read back as empty.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw UnreadableDocument(parsed.description());
    const std::string type = TypeName(typeid(T));
    if (document.document_element().name() != type) throw UnreadableDocument("The XML holds no " + type);

    // Fields without an element in the file keep the defaults they get here.
    T record;
    xml::Read(document.document_element(), record);
    if constexpr (requires { Repair(record); }) Repair(record);
    return record;
}

}  // namespace brevanta
