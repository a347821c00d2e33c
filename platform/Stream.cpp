/*
 * Builds typed reads and writes on the virtual Read and Write of the derived stream. Numbers pass
 * through the two little-endian helpers, which shift bytes and so give the same file layout on any
 * host. Text goes to Read and Write directly.
 */
#include "platform/Stream.h"

#include <bit>

namespace platform {

// `bytes` must be 0 to 8, the buffer's size.
std::uint64_t Stream::ReadLittleEndian(int bytes) {
    std::uint8_t buffer[8] = {};  // what the end leaves unread stays zero
    Read(buffer, static_cast<std::size_t>(bytes));
    std::uint64_t value = 0;
    // Starts at the highest byte: 34 12 in the stream becomes 0x12, then 0x1234.
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | buffer[i];
    return value;
}

void Stream::WriteLittleEndian(std::uint64_t value, int bytes) {
    std::uint8_t buffer[8];
    for (int i = 0; i < bytes; ++i) buffer[i] = static_cast<std::uint8_t>(value >> (8 * i));
    Write(buffer, static_cast<std::size_t>(bytes));
}

std::uint8_t Stream::ReadByte() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }
std::uint16_t Stream::ReadShort() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
std::int32_t Stream::ReadInt() { return static_cast<std::int32_t>(ReadLittleEndian(4)); }
std::int64_t Stream::ReadLong() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
float Stream::ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4))); }

std::string Stream::ReadString(int length) {
    // A negative length would turn into a huge size_t below.
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    Read(text.data(), text.size());
    return text;
}

std::string Stream::ReadLine() {
    std::string line;
    char c;
    // The ending byte is consumed, so the next read starts after it. An empty line and the end of
    // the stream both give an empty string; Eof() before the call tells them apart.
    while (Read(&c, 1) == 1 && c != '\n' && c != '\0')
        if (c != '\r') line += c;
    return line;
}

void Stream::WriteByte(std::uint8_t value) { WriteLittleEndian(value, 1); }
void Stream::WriteShort(std::uint16_t value) { WriteLittleEndian(value, 2); }
void Stream::WriteInt(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value), 4); }
void Stream::WriteLong(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value), 8); }
void Stream::WriteFloat(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

// Stores no length or terminator, so ReadString needs the length from elsewhere.
void Stream::WriteString(const std::string& text) { Write(text.data(), text.size()); }

void Stream::WriteLine(const std::string& text) {
    WriteString(text);
    Write("\r\n", 2);
}

}  // namespace platform
