/*
 * Sends each log line either to the reader of a live redirection or to standard error through
 * spdlog. One mutex covers both the reader and the sink, which is why the single-threaded sink is
 * enough.
 */
#include "engine/base/log.h"

#include <mutex>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace brevanta::Log {
namespace {

struct Output {
    Output() { standardError.set_pattern("%T.%e %L %v"); }

    std::mutex mutex;
    Redirection::Reader reader;
    spdlog::logger standardError{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The reader is called with the mutex held, so it must not write to the log itself.
    if (output.reader) return output.reader(level, line);
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    output.standardError.log(kLevels[static_cast<int>(level)], line);
}

Redirection::Redirection(Reader reader) {
    const std::scoped_lock lock(TheOutput().mutex);
    // Keeping the earlier reader lets redirections nest, as long as they end in the reverse order
    // of their making.
    previous_ = std::exchange(TheOutput().reader, std::move(reader));
}

Redirection::~Redirection() {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().reader = std::move(previous_);
}

}  // namespace brevanta::Log
