// The contracts of a socket connection. The game talks only to the gateway, so nothing implements them yet.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

namespace NetworkLayer {

// The values run by position alone, from LocalClosing at 0 to Unknown at 8, so a reason put in the
// middle renumbers those after it.
enum class CloseReason {
    LocalClosing,
    RemoteClosing,
    Timeout,
    Shutdown,
    SocketError,
    MessageResolveError,
    MessageBuildError,
    Duplicated,
    Unknown,
};

class IBufferManager {
public:
    virtual ~IBufferManager() = default;
    virtual std::vector<uint8_t> Take(int size) = 0;
    // Takes the buffer by value, so a caller done with it can move it in without a copy.
    virtual void Return(std::vector<uint8_t> buffer) = 0;
};

class IPacket {
public:
    virtual ~IPacket() = default;
    virtual uint16_t TotalLength() const = 0;
    virtual uint16_t Protocol() const = 0;
    virtual uint32_t Tag() const = 0;
    virtual void SetTag(uint32_t tag) = 0;
    virtual uint16_t Option() const = 0;
    virtual uint32_t CRC() const = 0;
    // The reader has to name the exact stored type in std::any_cast, or the cast throws.
    virtual std::any Data() const = 0;
};

class IContext {
public:
    virtual ~IContext() = default;
    virtual int ID() const = 0;
    virtual IBufferManager& BufferManager() = 0;
    virtual void ForceClose(CloseReason reason) = 0;
    virtual void OnComplete(const IPacket& packet) = 0;
};

}  // namespace NetworkLayer
