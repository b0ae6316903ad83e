/*
 * Runs the curl client against a real HTTP server on a loopback port, served from its own thread.
 * Requests go out through Send, and their replies are completed while the engine runs frames. One
 * route blocks until the fixture releases it, which gives the timeout and dropped-request cases
 * something that does not answer.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "engine/base/tasks.h"
#include "platform/curl_http_client.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpClientTest : public EngineTest {
protected:
    HttpClientTest() {
        server.Get("/hello", [](const Request&, Response& reply) { reply.body = "Hello"; });
        server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/hello"); });
        server.Get("/to-file",
                   [](const Request&, Response& reply) { reply.set_redirect("file:///etc/hostname"); });
        // Both promises can be used once only, so a fixture instance can serve this route a single
        // time.
        server.Get("/stuck", [this](const Request&, Response&) {
            reached.set_value();
            released.get_future().wait();
        });
        server.Post("/echo", [](const Request& request, Response& reply) {
            reply.body = request.get_param_value("a b") + '|' + request.get_param_value("next");
        });
        // Binding comes before listening, so the port is known when the address is built, and the
        // loop below holds requests back until the server runs.
        site = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClientTest() override {
        // Frees a handler still blocked in the stuck route; otherwise the server could not finish
        // and joining the listener would hang.
        released.set_value();
        server.stop();
    }

    HttpReply Fetch(HttpRequest request) {
        const auto reply = client.Send(std::move(request));
        EXPECT_FALSE(reply->isDone);
        Frames();
        EXPECT_TRUE(reply->isDone);
        return *reply;
    }

    std::promise<void> reached;
    std::promise<void> released;
    httplib::Server server;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread listener;
    std::string site;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, GetsAndPostsAForm) {
    const HttpReply page = Fetch({site + "/moved"});
    EXPECT_EQ(page.error, "");
    EXPECT_EQ(page.body, "Hello");
    // The space, ampersand, equals sign, plus and percent would break the form apart if they were
    // sent unencoded.
    EXPECT_EQ(Fetch({site + "/echo", HttpForm{{"a b", "x&y=é+%"}, {"next", "2"}}}).body, "x&y=é+%|2");
}

TEST_F(HttpClientTest, WhatGoesWrongComesBackAsAnError) {
    EXPECT_EQ(Fetch({site + "/missing"}).error, "HTTP status 404");

    // "Hello" has 5 bytes, one over the limit of 4.
    const std::vector<HttpRequest> failing{{""},
                                           {"file:///etc/hostname"},
                                           {site + "/to-file"},
                                           {.address = site + "/hello", .maxReplyBytes = 4},
                                           {.address = site + "/stuck", .timeout = 50ms}};
    for (const HttpRequest& request : failing) {
        const HttpReply reply = Fetch(request);
        EXPECT_NE(reply.error, "") << request.address;
        EXPECT_EQ(reply.body, "") << request.address;
    }
}

TEST_F(HttpClientTest, ADroppedRequestIsNotWaitedFor) {
    auto reply = client.Send({.address = site + "/stuck", .timeout = 24h});
    // Makes sure the request is inside the handler before its reply is dropped. With a 24 hour
    // timeout, waiting for it to end would hang here.
    reached.get_future().wait();
    reply.reset();
    Current<Tasks>().WaitUntilIdle();
    Frames();
}

}  // namespace
}  // namespace brevanta
