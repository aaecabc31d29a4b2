// What the gateway or the content network answers.
#pragma once

#include <string>

namespace Server {

struct HttpReply {
    int status = 200;
    std::string body;
};

}  // namespace Server
