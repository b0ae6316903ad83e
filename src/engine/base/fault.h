#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace brevanta {

/// The faults of a run: exceptions that left a handler. A player's game goes on after one; a test fails.
class Faults {
public:
    void Report(std::string_view where, const std::exception& error);

    /// The faults since the last call. Only the first few of a flood are kept.
    [[nodiscard]] std::vector<std::string> Take();

    /// Throws the first fault that was an `AssetError`, if there has been one.
    void RethrowAssetError() const;

private:
    std::string firstAssetError_;
    std::vector<std::string> recent_;
};

void ReportFault(std::string_view where, const std::exception& error);

/// Calls a handler so that its fault does not take the frame with it.
template <class Handler>
void Guarded(std::string_view where, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportFault(where, error);
    }
}

/// A type's name as the source spells it, without the namespace.
std::string TypeName(const std::type_info& type);

}  // namespace brevanta
