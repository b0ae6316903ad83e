#pragma once

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/record/fields.h"
#include "engine/base/date_time.h"
#include "engine/base/math.h"

namespace brevanta {

/// Turns values into JSON with no blanks. Whatever it is given, the text can be read back: infinity becomes
/// the largest number, not-a-number becomes 0, and bytes that are not UTF-8 are replaced.
class DocumentWriter {
public:
    [[nodiscard]] const std::string& Text() const { return text_; }

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(DateTime value);
    void Write(const Vec3& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        text_ += "null";
    }

    template <std::ranges::range List>
    void Write(const List& list) {
        text_ += '[';
        for (const auto& entry : list) {
            Separate();
            Write(entry);
        }
        text_ += ']';
    }

    template <Record T>
    void Write(const T& record) {
        text_ += '{';
        ForEachField(record, [this](std::string_view name, const auto& field) { WriteField(name, field); });
        text_ += '}';
    }

private:
    template <class T>
    void WriteField(std::string_view name, const T& field) {
        WriteKey(name);
        Write(field);
    }

    template <class T>
    void WriteField(std::string_view name, const RareList<T>& list) {
        if (!list.empty()) WriteField(name, static_cast<const std::vector<T>&>(list));
    }

    void WriteKey(std::string_view name);
    void WriteDecimal(std::string digits);
    /// Adds a comma unless a list or an object has just begun.
    void Separate();

    std::string text_;
};

}  // namespace brevanta
