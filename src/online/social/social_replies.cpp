/*
 * Picks single facts out of JSON replies. Each reader runs inside Try, which turns any mismatch
 * into an empty result, so callers need no exception handling.
 */
#include "online/social/social_replies.h"

#include <nlohmann/json.hpp>

#include "online/plain_text.h"
#include "online/reply_json.h"

namespace brevanta::social_reply {
namespace {

using namespace reply_json;

template <class Read>
auto Try(std::string_view reply, Read read) -> std::optional<std::invoke_result_t<Read, const Json&>> {
    try {
        // The parsed JSON lives only until this line ends, so a reader has to return values of its
        // own and no references into it.
        return read(ParseObject(reply));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> Name(std::string_view reply) {
    return Try(reply, [](const Json& json) { return TextOf(json.at("name")); });
}

std::optional<Ids> Friends(std::string_view reply) {
    return Try(reply, [](const Json& json) {
        Ids ids;
        // One entry without an id voids the whole reply, while an empty array gives an empty list.
        for (const Json& entry : AsArray(json.at("data"))) ids.push_back(TextOf(entry.at("id")));
        return ids;
    });
}

Ids Recipients(std::string_view reply) {
    // "to" may be a string or an array. The array ["12","34"] is printed as JSON, loses its quotes
    // and brackets, and splits into 12 and 34.
    std::string list = Try(reply, [](const Json& json) { return TextOf(json.at("to")); }).value_or("");
    std::erase_if(list, [](char c) { return c == '"' || c == '[' || c == ']'; });
    Ids ids = SplitAt(list, ',');
    std::erase(ids, "");
    return ids;
}

std::optional<std::string> UploadedLink(std::string_view reply) {
    return Try(reply, [](const Json& json) { return TextOf(json.at("data").at("link")); });
}

}  // namespace brevanta::social_reply
