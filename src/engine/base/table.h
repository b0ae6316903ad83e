#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

namespace brevanta {

/// A place in an authored JSON file. Asking it for what it does not hold throws an `AssetError` that names
/// the file and the key: "data/maps.json: maps[2].house: expected a list of 2".
class Table {
public:
    /// Reads an asset of the run.
    static Table Load(std::string_view path);
    static Table Parse(std::string_view text, std::string_view fileName);

    [[nodiscard]] Table operator[](std::string_view key) const;
    [[nodiscard]] std::optional<Table> Find(std::string_view key) const;
    /// The keys of an object, in the file's order.
    [[nodiscard]] std::vector<std::string> Keys() const;

    [[nodiscard]] std::vector<Table> List() const;
    [[nodiscard]] std::vector<Table> List(std::size_t exactSize) const;
    /// The list, each entry made into a value by `read`.
    template <class Read>
    [[nodiscard]] auto ListOf(Read read) const {
        std::vector<std::invoke_result_t<Read, const Table&>> values;
        for (const Table& entry : List()) values.push_back(std::invoke(read, entry));
        return values;
    }

    [[nodiscard]] bool Bool() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] int IntBetween(int min, int max) const;
    [[nodiscard]] double Number() const;
    [[nodiscard]] float Float() const;
    [[nodiscard]] std::string String() const;
    /// The enumerator whose name stands here. `names` lists them all, in the order of their values.
    template <class Enum>
    [[nodiscard]] Enum OneOf(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }
    /// From [x, y].
    [[nodiscard]] Vec2 Point() const;

    /// Rejects the value that stands here.
    [[noreturn]] void Fail(std::string_view why) const;

private:
    using Value = std::shared_ptr<const nlohmann::ordered_json>;

    Table(Value value, std::string file, std::string key);
    [[nodiscard]] std::size_t IndexAmong(std::span<const std::string_view> names) const;
    void Expect(bool holds, std::string_view what) const;

    Value value_;
    std::string file_;
    std::string key_;
};

}  // namespace brevanta
