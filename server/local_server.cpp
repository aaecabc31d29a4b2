/*
 * Takes each request through one of two paths. A POST to the gateway's path is read, decoded into
 * a frame, held or replaced if a test ordered so, run by the gateway, and then sent whole, cut or
 * lost; any other request is answered as content. LocalServer's own methods bypass HTTP: they work
 * on the gateway directly through Transact and Look, or file orders with the Interference that the
 * request path consults.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include <thread>

#include "server/content_network.h"
#include "server/gateway.h"
#include "server/http_front.h"
#include "server/interference.h"
#include "server/model/user.h"
#include "server/operation.h"

namespace Server {
namespace {

constexpr size_t kLargestFrame = size_t{256} * 1024;
constexpr size_t kLargestPlainReply = 1024;
// Seed stores a device's login under this number and UidOfDevice looks it up by the same one, so
// the two must agree.
constexpr int kGuestPlatform = 99;
constexpr char kIdempotencyHeader[] = "Idempotency-Key";

// With any other type the HTTP library would compress on its own, which the client's gateway does not undo.
constexpr char kContentType[] = "application/octet-stream";

void Send(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.body.empty()) response.set_content(reply.body, kContentType);
}

// Promises the whole body and sends the first half of it.
void SendCut(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    // The library calls the provider after the handler has returned, when the reply, a local of
    // AnswerFrame, is gone; the shared copy keeps the bytes alive. Of a body of 1000 bytes, 1000
    // are promised and 500 written before false ends the reply.
    const auto body = std::make_shared<const std::string>(reply.body);
    response.set_content_provider(body->size(), kContentType, [body](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) sink.write(body->data(), body->size() / 2);
        return false;
    });
}

// Promises a body and sends none of it.
void SendNothing(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    // An empty body still promises one byte, or the client would miss nothing.
    response.set_content_provider(std::max<size_t>(reply.body.size(), 1), kContentType,
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
}

// Nothing when the body is too large or breaks off.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string body;
    // Returning false stops the reading. The size is tested after the append, so a body of exactly
    // 262144 bytes passes, and one byte more makes the whole result nothing.
    const bool complete = read([&](const char* bytes, size_t size) {
        body.append(bytes, size);
        return body.size() <= kLargestFrame;
    });
    return complete ? std::optional(body) : std::nullopt;
}

}  // namespace

class LocalServer::Service {
public:
    // Handlers are set and the port is bound before the listener's thread starts. A failed bind
    // throws while there is no thread yet; a throw after that would destroy a running std::thread,
    // which ends the process.
    explicit Service(const Options& options)
        : gateway(options.pack / "server", options.dataFolder.empty() ? "" : options.dataFolder / "world.db",
                  options.clock, options.seed),
          host(options.host),
          m_ContentFolder(options.pack / "cdn") {
        Configure();
        // bind_to_any_port both picks and binds a port, and gives a negative number on failure. A
        // port that was asked for is bound in the condition below instead.
        port = options.port == 0 ? m_Http.bind_to_any_port(host) : options.port;
        if (port < 0 || (options.port != 0 && !m_Http.bind_to_port(host, port))) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, options.port));
        }
        m_Http.WidenBacklog();
        m_Listener = std::thread([this] { m_Http.listen_after_bind(); });
        // Until it runs it cannot be stopped.
        while (!m_Http.is_running()) std::this_thread::yield();
    }

    ~Service() {
        // Stalled requests wait for Release alone, so it comes before the stop and the join. The
        // join must be done before the members go, since the listener's thread uses them.
        interference.Release();
        m_Http.stop();
        m_Listener.join();
    }

    Gateway gateway;
    Interference interference;
    const std::string host;
    int port = 0;

private:
    void Configure() {
        m_Http.set_tcp_nodelay(true);
        m_Http.set_payload_max_length(kLargestFrame);
        m_Http.Post("/Gateway/", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            AnswerFrame(ReadBody(request, read), request.get_header_value(kIdempotencyHeader), response);
        });
        // Matching a route would run a regular expression over a path of the peer's choosing.
        m_Http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // The match is exact: a POST to "/Gateway" without the last slash goes to
            // AnswerContent and gets 405.
            if (request.method == "POST" && request.path == "/Gateway/") return Routing::Unhandled;
            Send(AnswerContent(request), response);
            return Routing::Handled;
        });
    }

    void AnswerFrame(const std::optional<std::string>& body, const std::string& key, httplib::Response& response) {
        const std::optional<Frame> frame = body ? DecodeFrame(*body) : std::nullopt;
        // Without a frame there is no operation to name, so such a request is in neither record
        // and uses up no order.
        if (!frame) return Send(Gateway::Refuse(Result::INVALID_BODY), response);
        // A replaced request never gets to the gateway. It is missing from Runs, and an order to
        // cut or lose a reply stays for a later request.
        if (const auto replaced = interference.OnOperation(frame->operation)) return Send(*replaced, response);

        bool ran = false;
        HttpReply reply = gateway.Answer(*frame, key, &ran);
        if (ran) interference.OnRun(frame->operation);
        // A body of 1024 bytes goes out plain, one of 1025 compressed. This comes before the cut,
        // which therefore halves the compressed bytes.
        if (reply.body.size() > kLargestPlainReply) {
            reply.body = CompressReply(reply.body);
            response.set_header("Accept-Encoding", "gzip");
        }
        // The operation has run by now, so its changes stand though the client gets no full reply.
        // If both orders wait, this request takes the cut and the loss is left for the next.
        if (interference.TakeCut(frame->operation)) return SendCut(reply, response);
        if (interference.TakeLoss(frame->operation)) return SendNothing(reply, response);
        Send(reply, response);
    }

    HttpReply AnswerContent(const httplib::Request& request) const {
        constexpr int kMethodNotAllowed = 405;
        if (request.method != "GET" && request.method != "HEAD") return {kMethodNotAllowed};
        // Looked up after the method check, so a replaced path still answers 405 to a PUT.
        if (const auto replaced = interference.OnContent(request.path)) return *replaced;
        return ServeContent(m_ContentFolder, request.path, request.get_header_value("Host"));
    }

    using Routing = httplib::Server::HandlerResponse;

    const std::filesystem::path m_ContentFolder;
    // Declared after the gateway and the interference that its handlers use, so it is built after
    // them and destroyed before them.
    HttpFront m_Http;
    std::thread m_Listener;
};

LocalServer::LocalServer(Options options) : m_Service(std::make_unique<Service>(options)) {}

// Defined here, where Service is complete, because unique_ptr needs the whole type to delete it.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return m_Service->port;
}

std::string LocalServer::Url() const {
    // Port() gives the port really bound, so the address also holds when the options asked for
    // port 0.
    return fmt::format("http://{}:{}/", m_Service->host, Port());
}

uint32_t LocalServer::Seed(const Account& account, const std::string& deviceId) {
    Uid uid = 0;
    m_Service->gateway.Transact([&](Call& call) {
        uid = call.store.AddAccount();
        if (!deviceId.empty()) call.store.AddLogin(kGuestPlatform, deviceId, uid);
        account.ApplyTo(call.CreateUser(uid, fmt::format("World {}", uid)));
    });
    return uid;
}

uint32_t LocalServer::UidOfDevice(const std::string& deviceId) {
    Uid uid = 0;
    m_Service->gateway.Transact([&](Call& call) { uid = call.store.FindLogin(kGuestPlatform, deviceId); });
    return uid;
}

Save LocalServer::Read(uint32_t uid) {
    Save save;
    // Copied inside the transaction, so what the caller gets does not follow later changes to the
    // account.
    WithUser(uid, [&](User& user) { save = user.save; });
    return save;
}

void LocalServer::WithUser(uint32_t uid, const std::function<void(User&)>& action) {
    m_Service->gateway.Transact([&](Call& call) { action(call.GetUser(uid, Result::ACCOUNT_FAIL_TO_GETACCOUNT)); });
}

void LocalServer::Look(uint32_t uid, const std::function<void(const User&)>& action) {
    m_Service->gateway.Look([&](Call& call) { action(call.GetUser(uid, Result::ACCOUNT_FAIL_TO_GETACCOUNT)); });
}

std::string LocalServer::Peek(uint32_t uid, ProtocolType operation, const std::string& request) {
    const Operation& found = Found(Operation::Find(operation), Result::NOT_SUPPORT_API);
    std::string reply;
    m_Service->gateway.Look([&](Call& call) {
        // The caller is set by hand, as no frame is decoded here. Running the operation directly
        // also passes by AnswerFrame, so a Peek is not recorded, is not held by a stall and uses
        // up no order.
        call.caller = uid;
        reply = found.run(call, request);
    });
    return reply;
}

void LocalServer::Fail(ProtocolType operation, Result code) {
    // The refusal is built now and queued, so calling Fail twice refuses the next two requests.
    AnswerWith(operation, Gateway::Refuse(code));
}

void LocalServer::Garble(ProtocolType operation) {
    // The status stays 200, so only the body is bad. The space after the second escape must stay:
    // a hex escape takes in every hex digit that follows, and would swallow the "a".
    AnswerWith(operation, {.body = "\x0A\x7F a field that ends too soon"});
}

void LocalServer::AnswerWith(ProtocolType operation, HttpReply reply) {
    m_Service->interference.ReplaceNext(operation, std::move(reply));
}

void LocalServer::Cut(ProtocolType operation) {
    m_Service->interference.CutNext(operation);
}

void LocalServer::Lose(ProtocolType operation) {
    m_Service->interference.LoseNext(operation);
}

void LocalServer::Stall(ProtocolType operation) {
    m_Service->interference.Stall(operation);
}

void LocalServer::Release() {
    // Lets go of all stalled operations together; there is no release for a single one.
    m_Service->interference.Release();
}

void LocalServer::ServeInstead(const std::string& path, HttpReply reply) {
    m_Service->interference.ReplaceContent(path, std::move(reply));
}

std::string LocalServer::LastAnswer() {
    return m_Service->gateway.LastAnswer();
}

Ticks LocalServer::LastAnswered(ProtocolType operation) {
    return m_Service->gateway.LastAnswered(operation);
}

std::vector<ProtocolType> LocalServer::Requests() const {
    // Includes requests that were stalled or answered with a replacement, and reaches back over
    // the last 100,000 at most.
    return m_Service->interference.Requests();
}

std::vector<ProtocolType> LocalServer::Runs() const {
    return m_Service->interference.Runs();
}

}  // namespace Server
