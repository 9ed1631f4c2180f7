// An HTTP GET that never blocks the frame: start it, then poll it once a frame until it is done.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellaro {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    std::size_t bytes = 4 << 20;
};

class HttpRequest {
public:
    // Takes http and https addresses, and "file://" followed by a plain path. A host under a domain reserved for
    // examples fails without being looked up, so a build with no address configured never touches the network.
    explicit HttpRequest(std::string_view url, HttpLimits limits = {});

    // Abandons a transfer that is still under way.
    ~HttpRequest();

    // Moves the transfer on. True once it has ended, well or badly.
    bool poll();

    // Of an ended request. Any status but 2xx is a failure, and a failed request has no body.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return body_; }
    std::string text() const { return {body_.begin(), body_.end()}; }

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer_;
    std::vector<std::uint8_t> body_;
    std::string error_;
};

}  // namespace vellaro
