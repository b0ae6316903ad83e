#pragma once

#include <string_view>
#include <vector>

/// Makes a struct a record: it names the fields that are saved, in the document's order and under their own
/// names, and lets two records be compared. Reading and writing (document.h) both go by this one list.
#define BREVANTA_RECORD(Type, ...)                                \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    template <class Visit>                                        \
    void VisitFields(Visit visit) {                               \
        visit(__VA_ARGS__);                                       \
    }                                                             \
    template <class Visit>                                        \
    void VisitFields(Visit visit) const {                         \
        visit(__VA_ARGS__);                                       \
    }                                                             \
    bool operator==(const Type&) const = default

namespace brevanta {

template <class T>
concept Record = requires {
    T::kFieldNames;
};

/// A list whose key is left out of the document while it is empty.
template <class T>
struct RareList : std::vector<T> {};

/// Takes the first name off a list such as "value, level".
constexpr std::string_view TakeFieldName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

/// Calls `visit(name, field)` for each saved field, in order.
template <Record T, class Visit>
void ForEachField(T& record, Visit visit) {
    std::string_view names = T::kFieldNames;
    record.VisitFields([&](auto&... fields) { (visit(TakeFieldName(names), fields), ...); });
}

/// Marks a record whose changes are announced through the `TrackingService`. Its address is its identity, and
/// those in the player record keep theirs for the whole run: assigning to one, or to all, is safe.
struct ITracking {
    bool operator==(const ITracking&) const = default;
};

}  // namespace brevanta
