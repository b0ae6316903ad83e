#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/record/fields.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace brevanta {

class UnreadableDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a saved JSON document, which may have been damaged, edited or written by another version.
///
/// What is missing or null leaves its target as it is, and null entries of a list are dropped. Unknown keys,
/// and entries beyond the size of an array, are ignored. Numbers saturate. A value of the wrong kind throws
/// `UnreadableDocument`.
class DocumentReader {
public:
    /// Hands `use` the reader of the whole text, which must be a JSON object.
    static void Parse(std::string_view text, const std::function<void(const DocumentReader&)>& use);

    template <class T>
    void ReadInto(T& target) const {
        if (value_) Read(target);
    }

private:
    DocumentReader(const nlohmann::json* value, std::string_view key);

    void Read(bool& target) const;
    void Read(std::uint8_t& target) const;
    void Read(int& target) const;
    void Read(float& target) const;
    void Read(double& target) const;
    void Read(std::string& target) const;
    void Read(DateTime& target) const;
    void Read(Vec3& target) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& target) const { target = static_cast<Enum>(SaturateToInt(Number())); }

    template <class T>
    void Read(std::optional<T>& target) const {
        Read(target.emplace());
    }

    template <class T>
    void Read(std::vector<T>& target) const {
        target.clear();
        for (const DocumentReader& entry : Entries()) {
            if (entry.value_) entry.Read(target.emplace_back());
        }
    }

    template <class T, std::size_t kSize>
    void Read(std::array<T, kSize>& target) const {
        const std::vector<DocumentReader> entries = Entries();
        for (std::size_t i = 0; i < std::min(kSize, entries.size()); ++i) entries[i].ReadInto(target[i]);
    }

    template <Record T>
    void Read(T& target) const {
        ForEachField(target, [this](std::string_view name, auto& field) { Member(name).ReadInto(field); });
    }

    [[nodiscard]] DocumentReader Member(std::string_view key) const;
    [[nodiscard]] std::vector<DocumentReader> Entries() const;
    [[nodiscard]] double Number() const;
    void Expect(bool holds, std::string_view what) const;

    /// Null for a value that is missing or null.
    const nlohmann::json* value_;
    /// The nearest key, for the message of an error.
    std::string_view key_;
};

}  // namespace brevanta
