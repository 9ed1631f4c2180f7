/*
 * Answers HTTP requests on a thread of its own, so that a test can go on while a download runs.
 * The serve calls fill a map from path to complete response text; the thread reads a request,
 * notes its path, looks up the response and sends it, one client after another. The map and the
 * list of paths are shared between the threads, so both are touched only under the mutex. The
 * constructor starts the thread once the port is known, and the destructor joins it before closing
 * the socket.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <utility>

namespace vellaro {
namespace {

constexpr const char* HOST = "127.0.0.1";

std::string response(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

// Empty when the client leaves, or falls silent, before its request is complete.
std::string readRequestedPath(int client) {
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    // The blank line that ends the headers may be split between two chunks, so the whole text is
    // searched each time. A request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        char chunk[1024];
        const ssize_t count = recv(client, chunk, sizeof chunk, 0);
        if (count <= 0) return {};
        request.append(chunk, count);
    }
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy named in the environment must not come between a test and its server.
    setenv("no_proxy", HOST, 1);

    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, HOST, &address.sin_addr);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind picks a free one and getsockname writes it back into the
    // address.
    if (bind(listener_, name, length) || listen(listener_, SOMAXCONN) || getsockname(listener_, name, &length)) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(listener_, SHUT_RDWR);  // wakes accept
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", HOST, port_, path);
}

void LoopbackServer::serve(const std::string& path, const std::string& body, int status) {
    serveRaw(path, response(status, body));
}

void LoopbackServer::serveRaw(const std::string& path, const std::string& response) {
    const std::lock_guard lock(mutex_);
    responses_[path] = response;
}

std::vector<std::string> LoopbackServer::takeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

std::string LoopbackServer::responseTo(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // An incomplete request arrives here as an empty path and is not listed.
    if (!path.empty()) requests_.push_back(path);
    const auto found = responses_.find(path);
    return found != responses_.end() ? found->second : response(404, "Not found");
}

void LoopbackServer::run() {
    std::vector<int> leftWaiting;
    for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        const std::string answer = responseTo(readRequestedPath(client));
        if (answer.empty()) {
            // Closing the socket now would end the client's wait, so it stays open until accept
            // fails at shutdown.
            leftWaiting.push_back(client);
            continue;
        }
        // With this flag a client that has already left causes an error, not a SIGPIPE that would
        // end the test program.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (const int client : leftWaiting) close(client);
}

}  // namespace vellaro
