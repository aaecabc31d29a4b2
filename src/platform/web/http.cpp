/*
 * Carries out one blocking HTTP exchange with libcurl. PerformHttp takes a session from a shared
 * pool, sets its options, runs it and gives it back; meanwhile the callbacks gather headers and
 * body in a Transfer on its stack. libcurl keeps plain pointers to that Transfer, the header list
 * and the request's body, so these must outlive the run. A reply counts as Answered whatever its
 * status, while a failed transfer returns just an outcome and an error text.
 */
#include "platform/web/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <mutex>

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kStalledSeconds = 30;

struct CurlDeleter {
    void operator()(CURL* session) const { curl_easy_cleanup(session); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Session = std::unique_ptr<CURL, CurlDeleter>;
using HeaderList = std::unique_ptr<curl_slist, CurlDeleter>;

// A session keeps its connections open, so reusing sessions is what keeps connections alive.
class Sessions {
public:
    // The static is built once, even when several threads arrive together, and its constructor
    // initialises libcurl before the first session is made.
    static Sessions& Get() {
        static Sessions sessions;
        return sessions;
    }

    // The caller has the session to itself, since a curl handle must not be used by two threads at
    // once. The result is null if libcurl cannot create one.
    Session Take() {
        const std::lock_guard lock(m_Mutex);
        if (m_Idle.empty()) return Session(curl_easy_init());
        Session session = std::move(m_Idle.back());
        m_Idle.pop_back();
        return session;
    }

    void Return(Session session) {
        // Resetting drops the options, including pointers into the finished call, but keeps the
        // open connections. Without it, settings such as NOBODY or FORBID_REUSE would leak into
        // the next request.
        curl_easy_reset(session.get());
        const std::lock_guard lock(m_Mutex);
        m_Idle.push_back(std::move(session));
    }

private:
    Sessions() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::mutex m_Mutex;
    std::vector<Session> m_Idle;
};

struct Transfer {
    const HttpRequest& request;
    const std::stop_token& stop;
    HttpReply reply;
};

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// libcurl may deliver a body in many pieces, so each is appended. Returning any other count than
// the one received would abort the transfer.
size_t OnBody(char* data, size_t, size_t size, Transfer* transfer) {
    transfer->reply.body.append(data, size);
    return size;
}

size_t OnHeader(char* data, size_t, size_t size, Transfer* transfer) {
    const std::string_view line(data, size);
    HttpHeaders& headers = transfer->reply.headers;
    // A status line opens each response, so after a redirect only the headers of the last response
    // remain.
    if (line.starts_with("HTTP/")) {
        headers.clear();  // Those of a redirect.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size;
}

// libcurl gives the total before the received count, and onProgress takes them the other way
// round. A nonzero result makes the transfer end with CURLE_ABORTED_BY_CALLBACK, which OutcomeOf
// reports as Stopped.
int OnProgress(Transfer* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    if (transfer->request.onProgress) transfer->request.onProgress(received, total);
    return transfer->stop.stop_requested() ? 1 : 0;
}

bool IsLoopback(const std::string& address) {
    const std::unique_ptr<CURLU, CurlDeleter> url(curl_url());
    char* part = nullptr;
    // Guessing the scheme lets an address such as "localhost:8080/x" be parsed too. An address
    // that cannot be parsed counts as not local.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = part;
    curl_free(part);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

HeaderList MakeHeaderList(const HttpHeaders& headers) {
    // An empty "Expect" turns off the extra round trip before a large body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // curl_slist_append copies the text, so the temporary string may go. The list itself is not
    // copied by the session and has to live until the transfer ends.
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return HeaderList(list);
}

void SetTarget(CURL* session, const HttpRequest& request) {
    curl_easy_setopt(session, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(session, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(session, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    // A ninth redirect ends the transfer with an error that OutcomeOf maps to TransportFailed.
    curl_easy_setopt(session, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (IsLoopback(request.url)) {
        // An empty proxy overrides the one from the environment variables, which might not reach
        // this machine's own server.
        curl_easy_setopt(session, CURLOPT_PROXY, "");
        // A local connection costs nothing to make, and an idle one would hold up the local server's shutdown.
        curl_easy_setopt(session, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.method == HttpMethod::Head) curl_easy_setopt(session, CURLOPT_NOBODY, 1L);
    if (request.method == HttpMethod::Post) {
        // The explicit size lets the body hold zero bytes. The data is not copied, so the request
        // must stay unchanged during the transfer.
        curl_easy_setopt(session, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(session, CURLOPT_POSTFIELDS, request.body.data());
    }
}

void SetTimeLimits(CURL* session, std::chrono::milliseconds timeout) {
    // Keeps libcurl from using signals for its timeouts, which is not sound in a program with
    // several threads.
    curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(session, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT, kStalledSeconds);
    // Less than 1 byte per second for 30 seconds ends the transfer as TimedOut. This still catches
    // a dead connection when the timeout is 0, which libcurl takes as no limit.
    curl_easy_setopt(session, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(session, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
}

void SetCallbacks(CURL* session, Transfer& transfer) {
    curl_easy_setopt(session, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(session, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(session, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(session, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(session, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(session, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this line neither onProgress nor a stop request
    // would have any effect.
    curl_easy_setopt(session, CURLOPT_NOPROGRESS, 0L);
}

HttpOutcome OutcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpOutcome::Answered;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpOutcome::TimedOut;
        case CURLE_COULDNT_CONNECT:
            return HttpOutcome::ConnectFailed;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpOutcome::Stopped;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpOutcome::Invalid;
        default:
            return HttpOutcome::TransportFailed;
    }
}

}  // namespace

std::optional<std::string> HttpReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The sizes are compared first because strncasecmp looks at just that many letters, and
        // "Content" would otherwise match "Content-Type".
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

void StartHttp() {
    Sessions::Get();
}

HttpReply PerformHttp(const HttpRequest& request, const std::stop_token& stop) {
    Session session = Sessions::Get().Take();
    if (!session) return {.error = "The HTTP library could not start"};

    Transfer transfer{request, stop};
    const HeaderList headers = MakeHeaderList(request.headers);
    curl_easy_setopt(session.get(), CURLOPT_HTTPHEADER, headers.get());
    SetTarget(session.get(), request);
    SetTimeLimits(session.get(), request.timeout);
    SetCallbacks(session.get(), transfer);
    const CURLcode code = curl_easy_perform(session.get());
    long status = 0;
    // Has to be read before the session goes back, as Return resets it and another thread may take
    // it.
    curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &status);
    Sessions::Get().Return(std::move(session));

    // Whatever part of the body had arrived is dropped here, so a cut-off reply cannot pass for a
    // whole one.
    if (code != CURLE_OK) return {.outcome = OutcomeOf(code), .error = curl_easy_strerror(code)};
    transfer.reply.outcome = HttpOutcome::Answered;
    transfer.reply.status = static_cast<int>(status);
    return std::move(transfer.reply);
}

}  // namespace Platform
