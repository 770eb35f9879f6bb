#include "exchange/FormDataRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tolvane;

namespace {

std::string gzip(const std::string& text) {
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&s, text.size()) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    s.avail_in = static_cast<uInt>(text.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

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
        server.Post("/gzip", [](const httplib::Request&, httplib::Response& res) {
            // Not a text type, so the server sends our bytes as they are.
            res.set_header("Content-Encoding", "gzip");
            res.set_content(gzip("Mail send"), "application/octet-stream");
        });
        server.Post("/badgzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content("this is not gzip", "application/octet-stream");
        });
        server.Post("/status500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("Internal trouble", "text/plain");
        });
        server.Post("/refuse", [](const httplib::Request&, httplib::Response& res) {
            res.status = 401;
            res.set_content("wrong credentials", "text/plain");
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
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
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

TEST_F(FormDataRequestTest, InflatesGzipReplies) {
    auto request = FormDataRequest::requestWithURL(url("/gzip"));
    request->startSynchronous();
    ASSERT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(request->responseEncoding(), "gzip");
    EXPECT_EQ(request->responseString(), "Mail send");

    auto broken = FormDataRequest::requestWithURL(url("/badgzip"));
    broken->startSynchronous();
    EXPECT_TRUE(broken->failed());
    EXPECT_TRUE(broken->responseString().empty());
}

TEST_F(FormDataRequestTest, AnyStatusCompletesButRefusedCredentialsFail) {
    auto error = FormDataRequest::requestWithURL(url("/status500"));
    error->startSynchronous();
    EXPECT_FALSE(error->failed());
    EXPECT_EQ(error->responseStatusCode(), 500);
    EXPECT_EQ(error->responseString(), "Internal trouble");

    auto refused = FormDataRequest::requestWithURL(url("/refuse"));
    refused->startSynchronous();
    EXPECT_TRUE(refused->failed());
    EXPECT_TRUE(refused->responseString().empty());
}

TEST_F(FormDataRequestTest, SilenceAndATricklingReplyEndWithinTheirLimits) {
    using Clock = std::chrono::steady_clock;
    auto silent = FormDataRequest::requestWithURL(url("/slow"));
    silent->setTimeOutSeconds(2);
    auto started = Clock::now();
    silent->startSynchronous();
    EXPECT_TRUE(silent->failed());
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

    auto defaults = FormDataRequest::requestWithURL(url("/echo"));
    EXPECT_EQ(defaults->timeOutSeconds(), 10);
    EXPECT_EQ(defaults->totalTimeOutSeconds(), 120);
}

TEST_F(FormDataRequestTest, TransportFailuresFailWithAnEmptyText) {
    auto timeout = FormDataRequest::requestWithURL(url("/slow"));
    timeout->setTimeOutSeconds(1);
    timeout->startSynchronous();
    EXPECT_TRUE(timeout->failed());
    EXPECT_TRUE(timeout->responseString().empty());
    EXPECT_FALSE(timeout->error().empty());

    auto refused =
        FormDataRequest::requestWithURL("http://127.0.0.1:" + std::to_string(unusedPort()) + "/x");
    refused->setTimeOutSeconds(5);
    refused->startSynchronous();
    EXPECT_TRUE(refused->failed());

    auto notHttp = FormDataRequest::requestWithURL("file:///etc/passwd");
    notHttp->startSynchronous();
    EXPECT_TRUE(notHttp->failed());
    EXPECT_TRUE(notHttp->responseString().empty());
}

TEST_F(FormDataRequestTest, CancelStopsARunningTransfer) {
    auto slow = FormDataRequest::requestWithURL(url("/slow"));
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        slow->cancel();
    });
    slow->startSynchronous();
    canceller.join();
    EXPECT_TRUE(slow->failed());
    EXPECT_TRUE(slow->isCancelled());
}
