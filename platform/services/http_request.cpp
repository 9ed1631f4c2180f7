#include "platform/services/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/files.h"

namespace vellaro {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr const char* TOO_LARGE = "The answer is larger than allowed";
constexpr long MAX_REDIRECTS = 5;

// Set aside for documentation, so that nobody ever serves anything there (RFC 2606).
constexpr std::string_view RESERVED_DOMAINS[] = {".example",     ".invalid",     ".test",
                                                 ".example.com", ".example.net", ".example.org"};

// In lower case; empty for an address that does not parse.
std::string partOf(const std::string& url, CURLUPart which) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parts.get(), which, &found, 0) != CURLUE_OK) return {};
    std::string part = found;
    curl_free(found);
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return part;
}

// Empty when the address may be fetched.
std::string objectionTo(const std::string& url) {
    const std::string host = "." + partOf(url, CURLUPART_HOST);
    if (host == "." || url.find('\0') != std::string::npos) return "Malformed address";
    const auto holdsHost = [&](std::string_view domain) { return host.ends_with(domain); };
    return std::ranges::any_of(RESERVED_DOMAINS, holdsHost) ? "No address is configured" : "";
}

// Returns what went wrong, or nothing.
std::string readLocalFile(const std::filesystem::path& path, std::size_t limit, std::vector<std::uint8_t>& body) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (failure) return failure.message();
    if (size > limit) return TOO_LARGE;
    auto bytes = Files::read(path);
    if (!bytes) return "The file cannot be read";
    body = std::move(*bytes);
    return {};
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, HttpLimits limits) : byteLimit_(limits.bytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // What was asked for over a secure connection is never fetched over a plain one.
        const bool secure = partOf(url, CURLUPART_SCHEME) == "https";
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Giving up must not hold the frame until a slow name look-up returns.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    // True while there is more to do.
    bool advance() {
        int running = 0;
        return curl_multi_perform(multi_, &running) == CURLM_OK && running > 0;
    }

    // Of an ended transfer, and to be asked once: what went wrong, or nothing.
    std::string error() {
        int left = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_, &left);
        const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_WRITE_ERROR) return TOO_LARGE;
        if (code != CURLE_OK) return curl_easy_strerror(code);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    std::vector<std::uint8_t> takeBody() { return std::move(body_); }

private:
    // Counts what arrives, since the length that a server announces may be missing or untrue.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        if (count > self.byteLimit_ - self.body_.size()) return 0;
        self.body_.insert(self.body_.end(), data, data + count);
        return count;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
    std::size_t byteLimit_;
    std::vector<std::uint8_t> body_;
};

HttpRequest::HttpRequest(std::string_view url, HttpLimits limits) {
    if (url.starts_with(FILE_SCHEME)) {
        error_ = readLocalFile(url.substr(FILE_SCHEME.size()), limits.bytes, body_);
        return;
    }
    const std::string address(url);
    error_ = objectionTo(address);
    if (!failed()) transfer_ = std::make_unique<Transfer>(address, limits);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::poll() {
    if (!transfer_) return true;
    if (transfer_->advance()) return false;
    error_ = transfer_->error();
    if (!failed()) body_ = transfer_->takeBody();
    transfer_.reset();
    return true;
}

}  // namespace vellaro
