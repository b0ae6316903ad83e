#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brevanta {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string address;
    /// With a form the request is a POST, otherwise a GET.
    std::optional<HttpForm> form = std::nullopt;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::size_t maxReplyBytes = 4 << 20;
};

/// A reply that may be yet to come. It changes only between frames.
struct HttpReply {
    bool isDone = false;
    /// What went wrong on the network, or that the status is an error. Empty on success.
    std::string error;
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
};

/// Requests to http and https addresses, made off the frame loop.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Keep the reply until it is done: dropping it gives the request up, so that none holds up quitting.
    [[nodiscard]] virtual std::shared_ptr<const HttpReply> Send(HttpRequest request) = 0;
};

}  // namespace brevanta
