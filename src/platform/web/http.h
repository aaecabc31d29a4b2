// One blocking HTTP exchange, for use on a web worker. Certificates are verified, no credentials are offered and the
// reply's body is handed over as it came, never decoded.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    bool followRedirects = true;
    // For the whole exchange. Zero lets it take any time, as long as data keeps arriving.
    std::chrono::milliseconds timeout{0};
    // Called on the worker; the total is 0 while it is not known.
    std::function<void(int64_t received, int64_t total)> onProgress;
};

enum class HttpOutcome {
    Answered,  // With any status.
    TimedOut,
    ConnectFailed,
    TransportFailed,  // Name resolution, the secure channel, sending or receiving.
    Invalid,          // The request could not be made at all, for example because of its address.
    Stopped,
};

struct HttpReply {
    HttpOutcome outcome = HttpOutcome::Invalid;
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;

    // The first header of that name, in any case of letters.
    std::optional<std::string> Header(std::string_view name) const;
};

constexpr int kHttpOk = 200;
constexpr int kHttpNoContent = 204;
constexpr int kHttpFirstError = 400;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

// Sets up the HTTP library, once.
void StartHttp();

HttpReply PerformHttp(const HttpRequest& request, const std::stop_token& stop);

}  // namespace Platform
