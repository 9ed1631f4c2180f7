/*
 * Runs HTTP requests against a loopback server and checks the body or the error they end with. A
 * request is polled until it reports completion, after which it holds either its bytes or a reason
 * for failure. The server is set up with ordinary or raw answers before each fetch, which allows
 * malformed, endless and redirecting replies. Local files and reserved example hosts are covered
 * as well.
 */
#include "platform/services/http_request.h"

#include <thread>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "tests/support/loopback_server.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct HttpRequestTest : RuntimeTest {
    // The body, or "error: " and the reason.
    static std::string fetch(const std::string& url, HttpLimits limits = {}) {
        HttpRequest request(url, limits);
        while (!request.poll()) std::this_thread::sleep_for(1ms);
        // A finished request must stay finished when polled again, and a failed one must not hand
        // out a partial body.
        EXPECT_TRUE(request.poll());
        EXPECT_TRUE(!request.failed() || request.bytes().empty());
        return request.failed() ? "error: " + request.error() : request.text();
    }

    void redirect(const std::string& path, const std::string& to) {
        server.serveRaw(path, "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + to + "\r\n\r\n");
    }

    LoopbackServer server;
};

TEST_F(HttpRequestTest, FetchesEveryByteThroughARedirect) {
    // The zero bytes would cut the body short if it were ever handled as a C string.
    const std::string picture = std::string(100'000, '\0') + "end";
    server.serve("/picture", picture);
    redirect("/moved", "/picture");
    // Compared inside EXPECT_TRUE so that a mismatch does not print a hundred thousand bytes.
    EXPECT_TRUE(fetch(server.url("/moved")) == picture);
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("/moved", "/picture"));
}

TEST_F(HttpRequestTest, BadAnswersAreFailures) {
    // Ten bytes are announced and four sent, so the body ends too early.
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    redirect("/loop", "/loop");
    EXPECT_EQ(fetch(server.url("/absent")), "error: HTTP status 404");
    EXPECT_THAT(fetch(server.url("/cut")), HasSubstr("error: "));
    EXPECT_THAT(fetch(server.url("/loop")), HasSubstr("error: "));
    // The temporary server is gone at the end of this statement, leaving an address with no
    // listener.
    const std::string nobodyListens = LoopbackServer().url("/");
    EXPECT_THAT(fetch(nobodyListens), HasSubstr("error: "));
}

TEST_F(HttpRequestTest, KeepsToItsLimitsWithoutBlocking) {
    // Without a Content-Length the size shows only as bytes arrive, so the limit must be applied
    // while receiving. Five bytes pass a limit of 5 and fail a limit of 4.
    server.serveRaw("/unannounced", "HTTP/1.1 200 OK\r\n\r\n12345");
    EXPECT_EQ(fetch(server.url("/unannounced"), {.bytes = 5}), "12345");
    EXPECT_THAT(fetch(server.url("/unannounced"), {.bytes = 4}), HasSubstr("larger than allowed"));

    server.serveRaw("/silent", "");
    // The first poll has to return at once, and the request is then destroyed while unfinished.
    EXPECT_FALSE(HttpRequest(server.url("/silent")).poll());
    EXPECT_THAT(fetch(server.url("/silent"), {.time = 50ms}), HasSubstr("Timeout"));
}

TEST_F(HttpRequestTest, ReadsALocalFileOnlyWhenAskedForIt) {
    const std::string path = Files::join(Device::dataFolder, "private");
    ASSERT_TRUE(Files::replace(path, asBytes("mine")));
    EXPECT_EQ(fetch("file://" + path), "mine");
    EXPECT_THAT(fetch("file://" + path, {.bytes = 3}), HasSubstr("larger than allowed"));
    // The same file that was readable by its own address must not be reachable through a server's
    // redirect.
    redirect("/trap", "file://" + path);
    EXPECT_THAT(fetch(server.url("/trap")), HasSubstr("error: "));
}

TEST_F(HttpRequestTest, ExampleAddressesFailBeforeAnyLookUp) {
    for (const char* url : {"https://example.com/", "https://promo.EXAMPLE.org:8/a", "http://store.example/", ""}) {
        // No poll comes first: the failure is already there after construction, for subdomains,
        // capitals and ports too.
        EXPECT_TRUE(HttpRequest(url).failed()) << url;
    }
}

}  // namespace
}  // namespace vellaro
