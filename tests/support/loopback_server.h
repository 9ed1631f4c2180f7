// A real HTTP server on a free loopback port, for tests of whatever downloads.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vellaro {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // `path` starts with a slash: url("/") is the base address.
    std::string url(const std::string& path) const;

    // A path that was given no answer gets 404.
    void serve(const std::string& path, const std::string& body, int status = 200);

    // Sends `response` as it stands, status line and all. An empty one leaves the client waiting.
    void serveRaw(const std::string& path, const std::string& response);

    // The paths asked for since the last call, in order.
    std::vector<std::string> takeRequests();

private:
    void run();
    std::string responseTo(const std::string& path);

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace vellaro
