/*
 * Runs web requests through libcurl as tasks and delivers each reply into an object that the
 * caller already holds. Send starts a task that calls Perform, which sets up a handle with
 * Configure and AttachFile and makes the transfer; the result goes back through Tasks::Post, which
 * fills the waiting reply. The caller must keep the reply, because letting go of it gives the
 * request up. That is checked before the transfer, during it and on arrival.
 */
#include "platform/curl_http_client.h"

#include <cstdlib>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/run.h"
#include "engine/base/tasks.h"
#include "platform/web_address.h"

namespace brevanta {
namespace {

constexpr unsigned kLanes = 4;
constexpr long kMaxRedirections = 5;
constexpr long kFirstErrorStatus = 400;

/// What libcurl's callbacks work on.
struct Transfer {
    std::weak_ptr<HttpReply> awaited;
    std::size_t maxBytes;
    std::string body;
    std::string statusLine = "";
};

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Accepting fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR. With a limit
    // of 1000 and 900 held, 100 more still fit and 101 do not.
    if (transfer.body.size() + count > transfer.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

std::size_t ReceiveHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    const std::string_view line(bytes, count);
    // After a redirection the headers of the next response come through here too, so the last
    // status line is the one kept.
    if (line.starts_with("HTTP/")) {
        static_cast<Transfer*>(context)->statusLine = line.substr(0, line.find_first_of("\r\n"));
    }
    return count;
}

int IsGivenUp(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero answer makes libcurl abort the transfer.
    return static_cast<Transfer*>(context)->awaited.expired();
}

std::string Encoded(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncoded(name), PercentEncoded(value));
    }
    return text;
}

using Multipart = std::unique_ptr<curl_mime, void (*)(curl_mime*)>;

/// What it gives must outlast the transfer.
Multipart AttachFile(CURL* curl, const HttpRequest& request) {
    Multipart parts(request.file ? curl_mime_init(curl) : nullptr, curl_mime_free);
    if (!parts) return parts;
    const auto add = [&parts](const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, name.c_str());
        // The length is passed so that a zero byte inside a file does not cut it short.
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    };
    curl_mime_filename(add(request.file->field, request.file->bytes), request.file->fileName.c_str());
    for (const auto& [name, value] : request.form.value_or(HttpForm{})) add(name, value);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, parts.get());
    return parts;
}

// A proxy cannot reach a server on this machine.
std::string HostsWithoutProxy() {
    // CURLOPT_NOPROXY overrides this variable, so its hosts are joined to the local ones. An
    // asterisk means every host only when it stands alone, so it is passed on unchanged.
    const char* usual = std::getenv("no_proxy");
    return usual && std::string_view(usual) == "*"
               ? usual
               : fmt::format("localhost,127.0.0.1,{}", usual ? usual : "");
}

void Configure(CURL* curl, const HttpRequest& request, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https must not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.address.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps libcurl from using signals for its timeouts, which do not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Without this libcurl would not call IsGivenUp at all.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsGivenUp);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.form && !request.file) {
        // libcurl copies the text here, so the temporary may end with the statement. The option
        // also makes the request a POST; with neither form nor file it stays a GET.
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, Encoded(*request.form).c_str());
    }
}

HttpReply Failure(std::string error) {
    return {true, std::move(error), 0, ""};
}

HttpReply Perform(const HttpRequest& request, const std::weak_ptr<HttpReply>& awaited) {
    if (!IsWebAddress(request.address)) return Failure("Not a web address");
    Transfer transfer{awaited, request.maxReplyBytes, ""};
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Failure("The HTTP client could not start");

    Configure(curl.get(), request, transfer);
    const Multipart parts = AttachFile(curl.get(), request);
    const CURLcode result = curl_easy_perform(curl.get());
    // Receive is the only callback here that refuses data, so this error stands for its size
    // limit.
    if (result == CURLE_WRITE_ERROR) return Failure("The reply is too large");
    if (result != CURLE_OK) return Failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // A status of 404 gives an error text and still delivers the body, while anything below 400
    // leaves the error empty.
    return {true,
            status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "",
            static_cast<int>(status),
            std::move(transfer.body),
            {{"STATUS", transfer.statusLine}}};
}

}  // namespace

std::shared_ptr<const HttpReply> CurlHttpClient::Send(HttpRequest request) {
    const auto reply = std::make_shared<HttpReply>();
    Tasks& tasks = Current<Tasks>();
    // Requests take the lanes in turn, so the fifth shares a lane with the first.
    const std::string lane = fmt::format("http {}", sent_++ % kLanes);
    // The task holds a weak pointer, because a shared one would keep the reply alive and the
    // request could never be given up.
    tasks.Start(lane, [&tasks, request = std::move(request), awaited = std::weak_ptr(reply)] {
        if (awaited.expired()) return;
        tasks.Post([awaited, result = Perform(request, awaited)]() mutable {
            if (const auto waiting = awaited.lock()) *waiting = std::move(result);
        });
    });
    return reply;
}

}  // namespace brevanta
