#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/temporary_folder.h"

namespace brevanta {

/// Asks again and again, for long enough even on a busy machine. False when the condition never came true.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// One of the programs that were built with the running one.
std::filesystem::path BuiltProgram(std::string_view name);

/// Another program, running. It is ended with this object if it has not ended by itself.
class Process {
public:
    using Words = std::vector<std::string>;

    /// `environment` is as `env` takes it: {"-u", "DISPLAY", "HOME=/nowhere"}.
    explicit Process(const Words& command, const Words& environment = {}, std::string_view input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// What it has written so far.
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;

    [[nodiscard]] pid_t Id() const { return id_; }
    void Signal(int signal) const;
    [[nodiscard]] bool HasEnded();
    /// The exit status; 128 and the number of a signal that killed it; or -1 when it does not end.
    int Wait();

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace brevanta
