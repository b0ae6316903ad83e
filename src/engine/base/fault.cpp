/*
 * Logs each reported fault of a run, keeps the first few for `Take`, and holds the first
 * `AssetError` apart from them.
 */
#include "engine/base/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/run.h"

namespace brevanta {

void Faults::Report(std::string_view where, const std::exception& error) {
    constexpr std::size_t kMostKept = 16;
    std::string line = fmt::format("Fault in {}: {}", where, error.what());
    Log::Write(Log::Level::Error, line);
    // Once 16 are kept, further faults are only logged until `Take` empties the list.
    if (recent_.size() < kMostKept) recent_.push_back(std::move(line));
    if (firstAssetError_.empty() && dynamic_cast<const AssetError*>(&error)) firstAssetError_ = error.what();
}

void Faults::RethrowAssetError() const {
    if (!firstAssetError_.empty()) throw AssetError(firstAssetError_);
}

std::vector<std::string> Faults::Take() {
    return std::exchange(recent_, {});
}

void ReportFault(std::string_view where, const std::exception& error) {
    Current<Faults>().Report(where, error);
}

std::string TypeName(const std::type_info& type) {
    // The readable name is allocated with `malloc`, hence `free`; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search starts at the "<", so a scope inside the arguments does not count:
    // "brevanta::Event<brevanta::Color>" gives "Event<brevanta::Color>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace brevanta
