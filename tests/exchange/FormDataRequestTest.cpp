#include "exchange/FormDataRequest.h"
#include "server/Gzip.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tolvane;

namespace {

// A loopback port that nobody listens on: bound, noted and closed again.
int unusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// An HTTP server on a free loopback port, running while the fixture lives.
class FormDataRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            body = req.body;
            contentType = req.get_header_value("Content-Type");
            authorization = req.get_header_value("Authorization");
            acceptEncoding = req.get_header_value("Accept-Encoding");
            res.set_content("ok", "text/plain");
        });
        // Not a text type, so the server sends our bytes as they are: packed or not at all.
        server.Post(R"(/gzip/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(req.matches[1] == "packed" ? tolvane::server::gzipCompress("Mail send")
                                                       : "this is not gzip",
                            "application/octet-stream");
        });
        server.Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("Status " + std::string(req.matches[1]), "text/plain");
        });
        server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
            res.set_content("late", "text/plain");
        });
        // Two bytes a second, until the client gives up or the test ends.
        server.Post("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex);
                if (released.wait_for(lock, std::chrono::milliseconds(500),
                                      [&] { return release; }))
                    return false;
                return sink.write("x", 1);
            });
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        std::unique_lock lock(mutex);
        release = true;
        released.notify_all();
        lock.unlock();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::string body, contentType, authorization, acceptEncoding;
};

} // namespace

TEST_F(FormDataRequestTest, PostsFieldsUrlEncodedInCallOrderWithCredentialsAndAsksForGzip) {
    auto request = FormDataRequest::requestWithURL(url("/echo"));
    request->setPostValue("catalogue.update@tolvane.ch", "username");
    request->setPostValue("a b&c=d|e'f,ü\n", "password");
    request->setPostValue("", "msg");
    request->setUsername("tolvane");
    request->setPassword("upl0ad-8");
    request->startSynchronous();

    ASSERT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(request->responseStatusCode(), 200);
    EXPECT_EQ(request->responseString(), "ok");
    std::lock_guard lock(mutex);
    EXPECT_EQ(body,
              "username=catalogue.update%40tolvane.ch&password=a%20b%26c%3Dd%7Ce%27f%2C%C3%BC%0A"
              "&msg=");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(authorization, "Basic dG9sdmFuZTp1cGwwYWQtOA==");
    EXPECT_NE(acceptEncoding.find("gzip"), std::string::npos);
}

// Each request and whether it fails, with the text it then gives.
TEST_F(FormDataRequestTest, GzipIsInflatedAnyStatusCompletesButRefusedCredentialsFail) {
    const struct {
        std::string path;
        bool failed;
        std::string text;
    } cases[] = {{"/gzip/packed", false, "Mail send"},
                 {"/gzip/plain", true, ""},
                 {"/status/500", false, "Status 500"},
                 {"/status/401", true, ""}};
    for (const auto& c : cases) {
        auto request = FormDataRequest::requestWithURL(url(c.path));
        request->startSynchronous();
        EXPECT_EQ(request->failed(), c.failed) << c.path;
        EXPECT_EQ(request->responseString(), c.text) << c.path;
    }
}

TEST_F(FormDataRequestTest, SilenceATricklingReplyAndTransportFailuresFailWithAnEmptyText) {
    using Clock = std::chrono::steady_clock;
    auto silent = FormDataRequest::requestWithURL(url("/slow"));
    silent->setTimeOutSeconds(2);
    auto started = Clock::now();
    silent->startSynchronous();
    EXPECT_TRUE(silent->failed());
    EXPECT_TRUE(silent->responseString().empty());
    EXPECT_EQ(silent->error(), "no reply for 2 s");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(4));

    // Bytes keep arriving, so only the total limit can end it.
    auto trickle = FormDataRequest::requestWithURL(url("/trickle"));
    trickle->setTimeOutSeconds(1);
    trickle->setTotalTimeOutSeconds(3);
    started = Clock::now();
    trickle->startSynchronous();
    EXPECT_TRUE(trickle->failed());
    EXPECT_TRUE(trickle->responseString().empty());
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(6));

    for (const std::string& address : {"http://127.0.0.1:" + std::to_string(unusedPort()) + "/x",
                                       std::string("file:///etc/passwd")}) {
        auto refused = FormDataRequest::requestWithURL(address);
        refused->setTimeOutSeconds(5);
        refused->startSynchronous();
        EXPECT_TRUE(refused->failed()) << address;
        EXPECT_TRUE(refused->responseString().empty()) << address;
    }

    auto cancelled = FormDataRequest::requestWithURL(url("/slow"));
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancelled->cancel();
    });
    cancelled->startSynchronous();
    canceller.join();
    EXPECT_TRUE(cancelled->failed() && cancelled->isCancelled());
}
