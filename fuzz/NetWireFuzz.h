#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/NetWire.h"

// One fuzz input through the wire decoder: a packet it accepts must encode back to the same bytes.
inline void FuzzNetWireOnce(const std::uint8_t* data, std::size_t size) {
    const platform::NetDecoded decoded = platform::DecodeNetMessage({data, size});
    if (decoded.fault != platform::NetFault::None) return;
    std::vector<std::uint8_t> again;
    if (platform::EncodeNetMessage(decoded.message, again) != platform::NetFault::None) std::abort();
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
}
