#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/safe_file.h"

namespace brevanta {

/// Small values by key that last from run to run, in one file of the data folder. A change reaches the file
/// at the next flush: with every backup copy, when focus is lost, and when the run ends. Main thread only.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key that is absent, or holds a value of another kind, gives the fallback.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    [[nodiscard]] bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the values as they are now, in the background, where `whenStored` is then called too. A failure
    /// is logged instead, and the next flush tries again.
    void Flush(std::function<void()> whenStored = {});

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    static Values Parse(std::string_view text);
    static std::string ToText(const Values& values);

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T fallback) const;
    bool Store(const Values& values);

    Values values_;
    // Once the store is loaded, these two belong to the background.
    SafeFile file_;
    /// What the file holds; not known after a failed write.
    std::optional<Values> stored_;
};

}  // namespace brevanta
