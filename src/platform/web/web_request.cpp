/*
 * Runs a download on a web worker and lets the main thread watch it. The constructor starts a job
 * that fetches the reply, decodes a picture if asked and then raises isFinished. Worker and
 * request share one Download; until that flag is up, only its atomic counters may be read from
 * outside. The accessors therefore go through IsDone, and show an empty reply before it.
 */
#include "platform/web/web_request.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/time.h"
#include "platform/render/texture.h"
#include "platform/web/web_workers.h"

namespace Platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

HttpReply ReadLocalFile(const HttpRequest& request) {
    const std::filesystem::path path = request.url.substr(kFileScheme.size());
    if (!std::filesystem::is_regular_file(path)) return {HttpOutcome::Answered, kHttpNotFound};

    const auto size = static_cast<int64_t>(std::filesystem::file_size(path));
    HttpReply reply{HttpOutcome::Answered, kHttpOk, {{"Content-Length", std::to_string(size)}}};
    if (request.method == HttpMethod::Head) return reply;

    reply.body.resize(size);
    if (!std::ifstream(path, std::ios::binary).read(reply.body.data(), size)) {
        return {.outcome = HttpOutcome::TransportFailed, .error = "Cannot read " + path.string()};
    }
    // Needs no check for an empty function, because the constructor of WebRequest sets onProgress
    // on each request.
    request.onProgress(size, size);
    return reply;
}

HttpReply Fetch(const HttpRequest& request, const std::stop_token& stop) {
    try {
        return request.url.starts_with(kFileScheme) ? ReadLocalFile(request) : PerformHttp(request, stop);
    } catch (const std::exception& failure) {
        return {.outcome = HttpOutcome::TransportFailed, .error = failure.what()};
    }
}

// A picture that cannot be decoded is not an error of the request: the reply stays as it is and
// Picture gives null.
std::optional<Bitmap> DecodePicture(const HttpReply& reply) {
    if (reply.outcome != HttpOutcome::Answered || reply.status >= kHttpFirstError) return std::nullopt;
    try {
        return Bitmap::Decode(reply.body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

struct WebRequest::Download {
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> total = 0;
    // Set after the reply and the picture are written, which hands them to the main thread.
    std::atomic<bool> isFinished = false;
    HttpReply reply;
    std::optional<Bitmap> picture;
};

Ref<WebRequest> WebRequest::Get(std::string url, HttpHeaders headers) {
    return MakeRef<WebRequest>(HttpRequest{HttpMethod::Get, std::move(url), std::move(headers)});
}

Ref<WebRequest> WebRequest::Head(std::string url, HttpHeaders headers) {
    return MakeRef<WebRequest>(HttpRequest{HttpMethod::Head, std::move(url), std::move(headers)});
}

Ref<WebRequest> WebRequest::GetPicture(std::string url, Texture::Usage usage, HttpHeaders headers) {
    auto request =
        MakeRef<WebRequest>(HttpRequest{HttpMethod::Get, std::move(url), std::move(headers)}, Decoding::Picture);
    request->m_PictureUsage = usage;
    return request;
}

WebRequest::WebRequest(HttpRequest request, Decoding decoding)
    : m_Download(std::make_shared<Download>()), m_SentFrame(Time::FrameCount()) {
    // Both lambdas hold the Download and not the request object, so the worker can finish its
    // writes after the WebRequest is gone. A callback that the caller had set is replaced.
    request.onProgress = [download = m_Download](int64_t received, int64_t total) {
        download->received = received;
        download->total = total;
    };
    m_Stop = WebWorkers::Run([download = m_Download, request = std::move(request), decoding](std::stop_token stop) {
        download->reply = Fetch(request, stop);
        if (decoding == Decoding::Picture) download->picture = DecodePicture(download->reply);
        download->isFinished = true;
    });
}

bool WebRequest::IsDone() const {
    // A request sent in frame 100 is done in frame 101 at the earliest, even if the worker
    // finished within frame 100.
    return Time::FrameCount() != m_SentFrame && m_Download->isFinished;
}

float WebRequest::Progress() const {
    if (IsDone()) return 1;
    const int64_t total = m_Download->total;
    // With 50 of 200 bytes this gives 0.25. While the total is unknown it stays 0, then jumps to 1
    // when done, also after a failure.
    return total > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(total) : 0;
}

int64_t WebRequest::DownloadedBytes() const {
    return m_Download->received;
}

Ref<Texture> WebRequest::Picture() {
    if (!m_Picture && IsDone() && m_Download->picture) {
        // The exchange empties the shared slot, so the decoded pixels are not kept beside the
        // texture, and later calls return m_Picture.
        m_Picture = MakeRef<Texture>(*std::exchange(m_Download->picture, std::nullopt), m_PictureUsage);
    }
    return m_Picture;
}

std::string WebRequest::ErrorText() const {
    return IsHttpError() ? "The server answered with status " + std::to_string(ResponseCode()) : Reply().error;
}

const HttpReply& WebRequest::Reply() const {
    // Its outcome is Invalid by default, which is why IsNetworkError asks IsDone first.
    static const HttpReply kNoReply;
    return IsDone() ? m_Download->reply : kNoReply;
}

}  // namespace Platform
