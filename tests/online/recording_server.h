/*
 * Serves HTTP on a thread of its own, so that client code can be tested over real sockets. The
 * test thread sets an answer, lets the client send, and takes the request as text, while httplib's
 * workers read the answer and write that text. One mutex guards this shared state, and a newer
 * request overwrites an older one.
 */
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <httplib.h>

namespace brevanta {

/// A server on loopback that gives every request the same answer, and notes what it was asked.
class RecordingServer {
public:
    RecordingServer() {
        http_.Get(".*", [this](const auto& request, auto& response) { Respond(request, "", response); });
        http_.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            Respond(request, BodyOf(request, read), response);
        });
        // httplib takes ownership of the pool and deletes it.
        http_.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // Binding comes before the thread starts, so that the chosen port is known and the address
        // is complete when the constructor returns.
        address = fmt::format("http://127.0.0.1:{}", http_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // Ends listen_after_bind. Without it, joining the listener would wait forever.
    ~RecordingServer() { http_.stop(); }

    void Answer(std::string body, int status = 200) {
        const std::scoped_lock lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    /// No request is answered while this is kept.
    [[nodiscard]] auto Hold() { return std::unique_lock(mutex_); }
    /// "POST /path?query body", with each part of a multipart body as "[name:file name]content".
    std::string TakeLast() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(last_, {});
    }

    std::string address;

private:
    static std::string BodyOf(const httplib::Request& request, const httplib::ContentReader& read) {
        // The space parts path and body, so a POST with an empty body ends in a space and a GET
        // does not.
        std::string body = " ";
        const auto append = [&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        };
        const auto begin = [&body](const httplib::MultipartFormData& part) {
            body += fmt::format("[{}:{}]", part.name, part.filename);
            return true;
        };
        request.is_multipart_form_data() ? read(begin, append) : read(append);
        return body;
    }

    void Respond(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        // The target is the path and query as sent, so tests see the escapes, such as %2F.
        last_ = request.method + ' ' + request.target + body;
        response.status = status_;
        response.body = body_;
    }

    std::mutex mutex_;
    std::string body_ = "{}";
    int status_ = 200;
    std::string last_;
    httplib::Server http_;
    // Declared last so that it is destroyed, and thereby joined, first, while the server and the
    // mutex it uses still exist.
    std::jthread listener_;
};

}  // namespace brevanta
