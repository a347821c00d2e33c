/*
 * Serves reads from a byte vector through a position that Seek keeps within the data.
 */
#include "platform/DecoderInput.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t MemoryInput::Read(void* into, std::size_t bytes) {
    // Cannot go below zero, because the position never passes the size.
    const std::size_t left = bytes_.size() - static_cast<std::size_t>(position_);
    const std::size_t count = std::min(bytes, left);
    if (count > 0) std::memcpy(into, bytes_.data() + position_, count);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

bool MemoryInput::Seek(std::int64_t position) {
    // The end itself is allowed; a read there returns 0.
    if (position < 0 || position > Size()) return false;
    position_ = position;
    return true;
}

}  // namespace platform
