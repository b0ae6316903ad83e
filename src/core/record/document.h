#pragma once

#include <string>
#include <string_view>

#include "core/record/document_reader.h"
#include "core/record/document_writer.h"

namespace brevanta {

/// The JSON text of a record, as it is saved and uploaded, or of one of its values.
template <class T>
[[nodiscard]] std::string ToDocument(const T& value) {
    DocumentWriter writer;
    writer.Write(value);
    return writer.Text();
}

/// A new record, filled from the document and then repaired, if there is a `Repair` for it. Throws
/// `UnreadableDocument`.
template <Record T>
[[nodiscard]] T FromDocument(std::string_view text) {
    T record;
    DocumentReader::Parse(text, [&record](const DocumentReader& document) { document.ReadInto(record); });
    if constexpr (requires { Repair(record); }) Repair(record);
    return record;
}

}  // namespace brevanta
