/*
 * Runs the game service as a child process and gives its address. The first call to `Domain`
 * starts the program with the database, the mode and the accounts as arguments, and blocks until
 * the child has written its port or the patience runs out. The child lives as long as the `Server`
 * object: the pipe to its standard input stays open until the destructor closes it.
 */
#include "platform/stand_ins/test_game_service.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "platform/stand_ins/game_service_server.h"

extern char** environ;

namespace brevanta {
namespace {

constexpr const char* kProgram = "brevanta-game-service";
constexpr std::chrono::seconds kPatienceToStart{5};
constexpr std::chrono::seconds kPatienceToEnd{2};

std::filesystem::path ServerProgram() {
    std::error_code error;
    // If the link cannot be read the path is empty, and the bare program name is then looked for
    // in the current directory.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / kProgram;
}

// Unavailable needs no name, since `Domain` returns before it would start a server. The words must
// be ones that `ParseServiceMode` knows.
const char* ModeName(ServiceMode mode) {
    return mode == ServiceMode::Failing ? "failing" : "working";
}

/// The first line that `from` gives within the patience, without its line break.
std::optional<std::string> ReadLine(int from) {
    // One deadline for the whole line: if the first byte takes 3 seconds, 2 are left for the rest.
    const auto deadline = std::chrono::steady_clock::now() + kPatienceToStart;
    std::string line;
    for (char c = 0;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd waiting{.fd = from, .events = POLLIN};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        // Also ends the wait early when the child quits without a line, as the pipe then reports
        // its end.
        if (read(from, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
}

}  // namespace

/// The server's process. Closing its standard input tells it to end.
class TestGameService::Server {
public:
    Server(const std::filesystem::path& program, std::vector<std::string> arguments) {
        int input[2], output[2];
        // Close-on-exec keeps the parent's ends out of the child. If the child held the writing
        // end of its own input, that input would not end when the game closes its copy.
        if (pipe2(input, O_CLOEXEC) != 0) return;
        if (pipe2(output, O_CLOEXEC) != 0) {
            Close(input[0]);
            Close(input[1]);
            return;
        }

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copies made here lose the close-on-exec flag, so the child keeps these two.
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        arguments.insert(arguments.begin(), program.string());
        std::vector<char*> words;
        for (std::string& word : arguments) words.push_back(word.data());
        // `posix_spawn` needs a null pointer after the last argument. The pointers lead into
        // `arguments`, which must not change from here on.
        words.push_back(nullptr);
        const int failure = posix_spawn(&id_, program.c_str(), &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Close(input[0]);
        // The game must drop its copy of the writing end, or `ReadLine` would not see the pipe end
        // when the child dies.
        Close(output[1]);
        input_ = input[1];
        if (failure != 0) {
            id_ = -1;
            Log::Error("The test game service cannot start: {}", std::strerror(failure));
            Close(output[0]);
            return;
        }

        const std::optional<std::string> port = ReadLine(output[0]);
        Close(output[0]);
        if (port && !port->empty() && *port != "0") {
            domain = "http://127.0.0.1:" + *port;
        } else {
            Log::Error("The test game service did not say where it listens");
        }
    }

    ~Server() {
        // Comes before the wait, because the end of its input is what makes the child leave.
        Close(input_);
        if (id_ < 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kPatienceToEnd;
        // Zero means that the child still runs. Waiting also collects its exit status, so that no
        // zombie process remains.
        while (waitpid(id_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
            break;
        }
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::string domain;

private:
    static void Close(int& file) {
        if (file >= 0) close(file);
        file = -1;
    }

    pid_t id_ = -1;
    int input_ = -1;
};

TestGameService::TestGameService(std::filesystem::path file, ServiceMode mode)
    : file_(std::move(file)), mode_(mode) {}

TestGameService::~TestGameService() = default;

std::string TestGameService::Domain() {
    if (mode_ == ServiceMode::Unavailable) return "";
    // A server that failed to start is kept too, with an empty domain, so later calls neither try
    // nor wait again.
    if (!server_) {
        server_ = std::make_unique<Server>(
            ServerProgram(), std::vector<std::string>{file_.string(), ModeName(mode_),
                                                      AccountsToText(Current<TestAccounts>().all)});
    }
    return server_->domain;
}

}  // namespace brevanta
