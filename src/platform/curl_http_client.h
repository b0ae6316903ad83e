#pragma once

#include "platform/http_client.h"

namespace brevanta {

/// The HTTP client on libcurl. It checks certificates, and follows redirections to web addresses only.
class CurlHttpClient final : public HttpClient {
public:
    std::shared_ptr<const HttpReply> Send(HttpRequest request) override;

private:
    unsigned sent_ = 0;
};

}  // namespace brevanta
