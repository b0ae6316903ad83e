#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The debug log: plain lines on standard error. Any thread may write to it.
namespace brevanta::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While it lives, the lines go to `reader` instead, one at a time.
class Redirection {
public:
    using Reader = std::function<void(Level, std::string_view)>;

    explicit Redirection(Reader reader);
    ~Redirection();
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    Reader previous_;
};

}  // namespace brevanta::Log
