// Byte buffers that are made new on each request and left to be freed, for code that asks a buffer manager for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/socket/socket_context.h"

namespace NetworkLayer {

class GCBufferManager : public IBufferManager {
public:
    // Zero-filled. A negative size throws, as no buffer has one.
    std::vector<uint8_t> Take(int size) override { return std::vector<uint8_t>(static_cast<size_t>(size)); }
    void Return(std::vector<uint8_t> /*buffer*/) override {}
};

}  // namespace NetworkLayer
