/*
 * Reads and writes a growable buffer at one shared position, which stays between 0 and the size.
 */
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t MemoryStream::Read(void* buffer, std::size_t size) {
    // The subtraction cannot wrap while the position stays within the size; at the end it gives 0.
    const std::size_t count = std::min(size, bytes_.size() - position_);
    if (count > 0) std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

std::size_t MemoryStream::Write(const void* data, std::size_t size) {
    if (size == 0) return 0;
    // Grows only by what passes the end: 4 bytes written at position 8 of 10 make 12.
    if (position_ + size > bytes_.size()) bytes_.resize(position_ + size);
    std::memcpy(bytes_.data() + position_, data, size);
    position_ += size;
    return size;
}

std::int64_t MemoryStream::Seek(std::int64_t position) {
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, Size()));
    return Position();
}

}  // namespace platform
