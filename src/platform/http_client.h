#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brevanta {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// A file that goes with a form.
struct HttpFile {
    std::string field;
    std::string fileName;
    std::string bytes;
};

struct HttpRequest {
    std::string address;
    /// With a form the request is a POST, otherwise a GET.
    std::optional<HttpForm> form = std::nullopt;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::size_t maxReplyBytes = 4 << 20;
    /// With a file the request is a POST of multipart form data, the file first.
    std::optional<HttpFile> file = std::nullopt;
};

/// A reply that may be yet to come. It changes only between frames.
struct HttpReply {
    bool isDone = false;
    /// What went wrong on the network, or that the status is an error. Empty on success.
    std::string error;
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Of the headers only the status line is kept, under "STATUS". Empty when no whole reply came.
    std::map<std::string, std::string> headers = {};
};

/// Requests to http and https addresses, made off the frame loop.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Keep the reply until it is done: dropping it gives the request up, so that none holds up quitting.
    [[nodiscard]] virtual std::shared_ptr<const HttpReply> Send(HttpRequest request) = 0;
};

}  // namespace brevanta
