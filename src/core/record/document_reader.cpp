/*
 * Parses JSON text into a tree and copies its values into typed targets. `Parse` owns the tree
 * only while its callback runs, and a reader is just a pointer into that tree with a key, so no
 * reader may outlive the callback. `ReadInto` tests the pointer before it calls a `Read` overload,
 * which is why the overloads dereference it unchecked. Records and lists recurse through `Member`
 * and `Entries`.
 */
#include "core/record/document_reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brevanta {

void DocumentReader::Parse(std::string_view text, const std::function<void(const DocumentReader&)>& use) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so the one test below rejects both.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) throw UnreadableDocument("The text is not a whole JSON object");
    use(DocumentReader(&document, ""));
}

DocumentReader::DocumentReader(const nlohmann::json* value, std::string_view key)
    : value_(value && !value->is_null() ? value : nullptr), key_(key) {}

void DocumentReader::Read(bool& target) const {
    Expect(value_->is_boolean(), "true or false");
    target = value_->get<bool>();
}

void DocumentReader::Read(std::uint8_t& target) const {
    // Clamped as an int before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    target = static_cast<std::uint8_t>(std::clamp(SaturateToInt(Number()), 0, UINT8_MAX));
}

void DocumentReader::Read(int& target) const {
    target = SaturateToInt(Number());
}

void DocumentReader::Read(float& target) const {
    target = SaturateToFloat(Number());
}

void DocumentReader::Read(double& target) const {
    target = Number();
}

void DocumentReader::Read(std::string& target) const {
    Expect(value_->is_string(), "a text");
    target = value_->get<std::string>();
}

void DocumentReader::Read(DateTime& target) const {
    std::string text;
    Read(text);
    // A text that is no date keeps the target's former value instead of throwing.
    target = DateTime::Parse(text).value_or(target);
}

void DocumentReader::Read(Vec3& target) const {
    Member("x").ReadInto(target.x);
    Member("y").ReadInto(target.y);
    Member("z").ReadInto(target.z);
}

DocumentReader DocumentReader::Member(std::string_view key) const {
    Expect(value_->is_object(), "an object");
    const auto member = value_->find(key);
    return {member == value_->end() ? nullptr : &*member, key};
}

std::vector<DocumentReader> DocumentReader::Entries() const {
    Expect(value_->is_array(), "a list");
    std::vector<DocumentReader> entries;
    // Null entries stay in the result as readers without a value, so positions hold: [1, null, 3]
    // read into an array skips target[1] and puts 3 in target[2]. Entries carry the list's key for
    // error messages.
    for (const nlohmann::json& entry : *value_) entries.push_back({&entry, key_});
    return entries;
}

double DocumentReader::Number() const {
    Expect(value_->is_number(), "a number");
    return value_->get<double>();
}

void DocumentReader::Expect(bool holds, std::string_view what) const {
    if (!holds) throw UnreadableDocument(fmt::format("\"{}\": expected {}", key_, what));
}

}  // namespace brevanta
