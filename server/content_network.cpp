/*
 * Looks up a requested path below the content folder and replies with the file's bytes, or with a
 * 400 or 404. The path is checked first as text and then, with links followed, as a real location.
 * JSON documents also get the client's host and port filled in.
 */
#include "server/content_network.h"

#include <re2/re2.h>

#include <algorithm>
#include <fstream>

namespace Server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

bool StaysInside(const std::filesystem::path& relative) {
    return relative.native().find('\0') == std::string::npos &&
           std::find(relative.begin(), relative.end(), "..") == relative.end();
}

// Whether the path lies below the folder, both canonical.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Whole components are compared, so /a/cdn2 is not within /a/cdn, and neither is the folder
    // itself.
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

HttpReply PointAt(const std::string& authority, std::string document) {
    static const RE2 pattern(R"(([\w.-]+|\[[[:xdigit:]:.]+\])(?::(\d{1,5}))?)");
    std::string host, port;
    if (!RE2::FullMatch(authority, pattern, &host, &port)) return {kBadRequest};
    // The pattern lets no backslash through, which RE2 would read here as a group reference.
    RE2::GlobalReplace(&document, R"(\{\{host\}\})", host);
    RE2::GlobalReplace(&document, R"(\{\{port\}\})", port.empty() ? "80" : port);
    return {.body = std::move(document)};
}

}  // namespace

HttpReply ServeContent(const std::filesystem::path& folder, const std::string& path, const std::string& authority) {
    // Joining an absolute path to the folder would replace the folder, so the leading slash goes.
    const std::filesystem::path relative = std::filesystem::path(path).relative_path();
    if (!StaysInside(relative)) return {kBadRequest};

    // Where the path leads once every link on the way is followed, which must still lie in the folder.
    std::error_code error;
    const std::filesystem::path root = canonical(folder, error);
    // Skipped after a failure, since a second call that succeeds would clear the error.
    const std::filesystem::path found = error ? root : canonical(folder / relative, error);
    if (error || !IsWithin(found, root) || !is_regular_file(found, error)) return {kNotFound};
    std::ifstream file(found, std::ios::binary);
    if (!file) return {kNotFound};
    std::string body(std::istreambuf_iterator<char>(file), {});
    return relative.extension() == ".json" ? PointAt(authority, std::move(body)) : HttpReply{.body = std::move(body)};
}

}  // namespace Server
