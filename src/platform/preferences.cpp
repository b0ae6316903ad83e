/*
 * Keeps the values in a map in memory and mirrors them to a JSON file. Getters and setters touch
 * only `values_`; a flush hands a snapshot to a background task, which replaces the file only when
 * the snapshot differs from `stored_`.
 */
#include "platform/preferences.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"
#include "platform/folders.h"

namespace brevanta {

Preferences::Preferences() : file_(Current<Folders>().data / kFileName) {
    file_.Load([this](std::string_view text) { values_ = Parse(text); });
    // With a missing or unreadable file both are empty, so a flush without changes writes nothing.
    stored_ = values_;
}

Preferences::~Preferences() {
    Flush();
    // The task uses `this`, so it must end before the members go.
    Current<Tasks>().WaitUntilIdle();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // Kinds are not converted: a key set with `SetInt` gives `GetFloat` its fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = SaturateToFloat(value);
}

void Preferences::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
}

void Preferences::DeleteAll() {
    values_.clear();
}

void Preferences::Flush(std::function<void()> whenStored) {
    // The copy lets the main thread go on changing `values_` during the write.
    Current<Tasks>().Start("preferences", [this, values = values_, whenStored = std::move(whenStored)] {
        if (Store(values) && whenStored) whenStored();
    });
}

bool Preferences::Store(const Values& values) {
    if (values == stored_) return true;
    try {
        // Forgotten before the write, because a failed one can leave either text in the file: the
        // rename may succeed and the sync after it fail. The next flush then cannot be skipped.
        stored_.reset();
        file_.Replace(ToText(values));
        stored_ = values;
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Failed to save the preferences: {}", error.what());
        return false;
    }
}

Preferences::Values Preferences::Parse(std::string_view text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    if (!document.is_object()) throw std::runtime_error("expected an object");
    Values values;
    // Other types, such as booleans and null, are dropped, and vanish from the file when it is
    // next written.
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Going through double keeps an integer too large for `int` from being cut down before
            // it can be saturated.
            values[key] = SaturateToInt(value.get<double>());
        } else if (value.is_number_float()) {
            values[key] = SaturateToFloat(value.get<double>());
        }
    }
    return values;
}

std::string Preferences::ToText(const Values& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 is replaced; by default `dump` would throw an exception that `Store` does not
    // catch.
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace brevanta
