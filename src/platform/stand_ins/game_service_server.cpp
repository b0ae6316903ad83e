/*
 * Serves the game service over HTTP on a loopback port. The Listener owns the HTTP server and the
 * thread that runs its accept loop, and the handler it is given translates a request, calls
 * AnswerGameService and copies the answer back. The port is bound in the constructor, before the
 * thread starts, so it is known as soon as the server object exists. Test accounts travel as JSON
 * text through the two functions at the end.
 */
#include "platform/stand_ins/game_service_server.h"

#include <atomic>
#include <ranges>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/stand_ins/game_service_operations.h"
#include "platform/web_address.h"

namespace brevanta {
namespace {

using Json = nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 8 << 20;
constexpr int kServiceUnavailable = 503;

GameServiceRequest Translated(const httplib::Request& http) {
    GameServiceRequest request{.isPost = http.method == "POST"};
    // From the raw target: in the decoded path, a slash within an id would pass for a separator.
    const std::string path = http.target.substr(0, http.target.find('?'));
    // The target starts with a slash, so the first step is empty and is dropped: "/api/get" gives
    // "api" and "get".
    for (const auto step : std::views::split(path, '/') | std::views::drop(1)) {
        request.path.push_back(PercentDecoded({step.begin(), step.end()}));
    }
    // Of a repeated parameter the first value stays, and a file replaces a parameter of the same
    // name.
    request.fields.insert(http.params.begin(), http.params.end());
    for (const auto& [name, part] : http.files) request.fields[name] = part.content;
    return request;
}

}  // namespace

class GameServiceServer::Listener {
public:
    explicit Listener(const httplib::Server::Handler& handler) {
        http_.Get(".*", handler).Post(".*", handler);
        // One request per connection, so that an idle connection does not occupy the only worker
        // thread.
        http_.set_payload_max_length(kMaxRequestBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The usual options would let another program listen on the same port.
        http_.set_socket_options([](socket_t) {});
        // A single worker answers the requests one after another. The server takes ownership of
        // the queue.
        http_.new_task_queue = [] { return new httplib::ThreadPool(1); };

        port = http_.bind_to_any_port(kLoopback);
        if (port < 0) {
            Log::Error("The test game service cannot listen on {}", kLoopback);
            port = 0;
            return;
        }
        thread_ = std::jthread([this] {
            http_.listen_after_bind();
            // Set however the loop ended, so the destructor does not wait for a server that will
            // not run any more.
            hasEnded_ = true;
        });
    }

    ~Listener() {
        // A server that is not running yet would not hear the stop.
        while (thread_.joinable() && !hasEnded_ && !http_.is_running()) std::this_thread::yield();
        http_.stop();
    }

    int port = 0;

private:
    httplib::Server http_;
    std::atomic<bool> hasEnded_ = false;
    // Declared last, so it is destroyed first: its destructor joins the thread while the server
    // and the flag still exist.
    std::jthread thread_;
};

GameServiceServer::GameServiceServer(std::filesystem::path file, ServiceMode mode,
                                     std::vector<TestAccount> accounts) {
    listener_ = std::make_unique<Listener>([file = std::move(file), mode, accounts = std::move(accounts)](
                                               const httplib::Request& request, httplib::Response& response) {
        // Set beforehand, so that failing mode and a caught exception both leave 503 as the
        // answer.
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
    port_ = listener_->port;
}

// Defined here because deleting the Listener needs its complete type.
GameServiceServer::~GameServiceServer() = default;

std::string AccountsToText(const std::vector<TestAccount>& accounts) {
    Json list = Json::array();
    for (const TestAccount& account : accounts) {
        Json entry{{"id", account.id}, {"name", account.name}, {"friends", account.friends}};
        // Left out when there is none, so that AccountsFromText leaves the score unset too.
        if (account.score) entry["score"] = *account.score;
        list.push_back(std::move(entry));
    }
    return list.dump();
}

std::vector<TestAccount> AccountsFromText(std::string_view text) {
    std::vector<TestAccount> accounts;
    for (const Json& entry : Json::parse(text)) {
        // A missing key makes at() throw, as malformed text makes parse() throw.
        TestAccount& account = accounts.emplace_back(
            TestAccount{.id = entry.at("id"), .name = entry.at("name"), .friends = entry.at("friends")});
        if (entry.contains("score")) account.score = entry["score"].get<double>();
    }
    return accounts;
}

}  // namespace brevanta
