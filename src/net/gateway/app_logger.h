// The logger that the gateway client keeps. The client writes nothing to it: an exchange reports to the console from
// its worker, and the packets write to the game's log.
#pragma once

namespace NetworkLayer {

class IAppLogger {
public:
    virtual ~IAppLogger() = default;
};

// The one kind of logger the client is given.
class OrvenLogger : public IAppLogger {};

}  // namespace NetworkLayer
