// Serves the "cdn" folder of a pack.
#pragma once

#include <filesystem>
#include <string>

#include "server/http_reply.h"

namespace Server {

// `authority` is the "host:port" at which the client reached the server; the JSON documents point back to it.
HttpReply ServeContent(const std::filesystem::path& folder, const std::string& path, const std::string& authority);

}  // namespace Server
