/*
 * Reads authored JSON through small views that carry their file name and key path, so that a
 * mismatch can be reported where it stands. Views share ownership of the parsed document, and
 * stepping into a member or an entry extends the path. The typed readers check the kind of value
 * before they convert it, and a failed check ends in `Fail`, which throws.
 */
#include "engine/base/table.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/run.h"

namespace brevanta {

Table::Table(Value value, std::string file, std::string key)
    : value_(std::move(value)), file_(std::move(file)), key_(std::move(key)) {}

Table Table::Load(std::string_view path) {
    return Parse(Current<Assets>().Read(path), path);
}

Table Table::Parse(std::string_view text, std::string_view fileName) {
    try {
        return {std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text)),
                std::string(fileName), ""};
    } catch (const nlohmann::json::exception& error) {
        // Bad syntax thus reaches the caller as the same kind of exception as bad content.
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

Table Table::operator[](std::string_view key) const {
    std::optional<Table> member = Find(key);
    if (!member) Fail(fmt::format("the key \"{}\" is missing", key));
    return *std::move(member);
}

std::optional<Table> Table::Find(std::string_view key) const {
    Expect(value_->is_object(), "an object");
    const auto member = value_->find(std::string(key));
    if (member == value_->end()) return std::nullopt;
    // This `shared_ptr` points at the member but keeps the whole document alive, so a view
    // outlasts the one it came from. The key `house` is `house` at the root and `maps.house` below
    // `maps`.
    return Table(Value(value_, &*member), file_, fmt::format("{}{}{}", key_, key_.empty() ? "" : ".", key));
}

std::vector<std::string> Table::Keys() const {
    Expect(value_->is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : value_->items()) keys.push_back(member.key());
    return keys;
}

std::vector<Table> Table::List() const {
    Expect(value_->is_array(), "a list");
    std::vector<Table> entries;
    for (const auto& entry : *value_) {
        // The number of entries so far is the index of this one: the third in `maps` gets the key
        // `maps[2]`.
        entries.push_back({Value(value_, &entry), file_, fmt::format("{}[{}]", key_, entries.size())});
    }
    return entries;
}

std::vector<Table> Table::List(std::size_t exactSize) const {
    Expect(value_->is_array() && value_->size() == exactSize, fmt::format("a list of {}", exactSize));
    return List();
}

bool Table::Bool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

int Table::Int() const {
    return IntBetween(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Table::IntBetween(int min, int max) const {
    // A number written as 3.0 is stored as floating point and is rejected here.
    Expect(value_->is_number_integer(), "a whole number");
    // Compared as doubles, which hold every 32-bit `int` exactly, so a number beyond the range
    // fails here instead of being narrowed below.
    if (Number() < min || Number() > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value_->get<int>();
}

double Table::Number() const {
    Expect(value_->is_number(), "a number");
    return value_->get<double>();
}

float Table::Float() const {
    return static_cast<float>(Number());
}

std::string Table::String() const {
    Expect(value_->is_string(), "a text");
    return value_->get<std::string>();
}

std::size_t Table::IndexAmong(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

Vec2 Table::Point() const {
    const std::vector<Table> coordinates = List(2);
    return {coordinates[0].Float(), coordinates[1].Float()};
}

void Table::Fail(std::string_view why) const {
    // At the root the key is empty, and the message is just the file and the reason.
    throw AssetError(fmt::format("{}: {}{}{}", file_, key_, key_.empty() ? "" : ": ", why));
}

void Table::Expect(bool holds, std::string_view what) const {
    if (!holds) Fail(fmt::format("expected {}", what));
}

}  // namespace brevanta
