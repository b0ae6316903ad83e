#include "platform/stand_ins/test_game_service.h"

#include <atomic>
#include <ranges>
#include <thread>

#include <httplib.h>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "platform/stand_ins/game_service_operations.h"
#include "platform/web_address.h"

namespace brevanta {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 8 << 20;
constexpr int kServiceUnavailable = 503;

GameServiceRequest Translated(const httplib::Request& http) {
    GameServiceRequest request{.isPost = http.method == "POST"};
    // From the raw target: in the decoded path, a slash within an id would pass for a separator.
    const std::string path = http.target.substr(0, http.target.find('?'));
    for (const auto step : std::views::split(path, '/') | std::views::drop(1)) {
        request.path.push_back(PercentDecoded({step.begin(), step.end()}));
    }
    request.fields.insert(http.params.begin(), http.params.end());
    for (const auto& [name, part] : http.files) request.fields[name] = part.content;
    return request;
}

}  // namespace

class TestGameService::Server {
public:
    explicit Server(const httplib::Server::Handler& handler) {
        http_.Get(".*", handler).Post(".*", handler);
        http_.set_payload_max_length(kMaxRequestBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The usual options would let another program listen on the same port.
        http_.set_socket_options([](socket_t) {});
        http_.new_task_queue = [] { return new httplib::ThreadPool(1); };

        const int port = http_.bind_to_any_port(kLoopback);
        if (port < 0) {
            Log::Error("The test game service cannot listen on {}", kLoopback);
            return;
        }
        domain = fmt::format("http://{}:{}", kLoopback, port);
        listener_ = std::jthread([this] {
            http_.listen_after_bind();
            hasEnded_ = true;
        });
    }

    ~Server() {
        // A server that is not running yet would not hear the stop.
        while (listener_.joinable() && !hasEnded_ && !http_.is_running()) std::this_thread::yield();
        http_.stop();
    }

    std::string domain;

private:
    httplib::Server http_;
    std::atomic<bool> hasEnded_ = false;
    std::jthread listener_;
};

TestGameService::TestGameService(std::filesystem::path file, ServiceMode mode)
    : file_(std::move(file)), mode_(mode) {}

TestGameService::~TestGameService() = default;

std::string TestGameService::Domain() {
    if (mode_ == ServiceMode::Unavailable) return "";
    if (server_) return server_->domain;

    server_ = std::make_unique<Server>([file = file_, mode = mode_, accounts = Current<TestAccounts>().all](
                                           const httplib::Request& request, httplib::Response& response) {
        response.status = kServiceUnavailable;
        if (mode == ServiceMode::Failing) return;
        try {
            const GameServiceAnswer answer = AnswerGameService(Translated(request), file, accounts);
            response.status = answer.status;
            response.set_content(answer.body, answer.contentType);
        } catch (const std::exception& error) {
            Log::Error("The test game service failed: {}", error.what());
        }
    });
    return server_->domain;
}

}  // namespace brevanta
