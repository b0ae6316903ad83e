/*
 * Starts another program with its standard streams redirected to files in a temporary folder, and
 * waits for it by polling. The constructor spawns the command through `env`; HasEnded collects the
 * exit status once and keeps it in `status_`, which Signal and Wait then go by. Wait, and so the
 * destructor, relies on Eventually, which gives up after about 90 seconds.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "support/temporary_folder.h"

namespace brevanta {

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

std::filesystem::path BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(const Words& command, const Words& environment, std::string_view input) {
    // A test that runs in the background has SIGINT ignored, which the program would inherit.
    Words words = {"env", "--default-signal"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    WriteFile(streams_.Path() / "input", input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto redirect = [&](int stream, const char* name) {
        posix_spawn_file_actions_addopen(&actions, stream, (streams_.Path() / name).c_str(), O_RDWR | O_CREAT,
                                         0600);
    };
    redirect(STDIN_FILENO, "input");
    redirect(STDOUT_FILENO, "output");
    redirect(STDERR_FILENO, "errors");
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The program spawned is `env`, so a command that cannot be found shows as an exit status of
    // `env`, not as this exception.
    if (error != 0) throw std::system_error(error, std::generic_category(), command.front());
}

// SIGTERM lets the program end in its own way, and SIGKILL follows if it has not. Once it has
// ended, the second round does nothing.
Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        Wait();
    }
}

std::string Process::Output() const {
    return ReadFile(streams_.Path() / "output");
}

std::string Process::Errors() const {
    return ReadFile(streams_.Path() / "errors");
}

void Process::Signal(int signal) const {
    // The number of a collected process may be given to another one, so nothing is sent once the
    // status is known.
    if (!status_) kill(id_, signal);
}

bool Process::HasEnded() {
    constexpr int kKilled = 128;
    int status = 0;
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        // A program killed by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status);
    }
    return status_.has_value();
}

int Process::Wait() {
    return Eventually([this] { return HasEnded(); }) ? *status_ : -1;
}

}  // namespace brevanta
