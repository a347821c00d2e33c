#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A byte stream read and written in little-endian order. A read that reaches the end stops there without
// an error, and the bytes not read count as zero, so a short file yields zero values.
class Stream {
  public:
    virtual ~Stream() = default;

    // Moves up to `size` bytes and gives the number moved; a stream opened only for reading writes none.
    virtual std::size_t Read(void* buffer, std::size_t size) = 0;
    virtual std::size_t Write(const void* data, std::size_t size) = 0;

    // Moves to `position`, kept within 0 and Size(); gives the new position.
    virtual std::int64_t Seek(std::int64_t position) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Size() const = 0;

    // True exactly when the position is the size.
    bool Eof() const { return Position() >= Size(); }

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    // `length` bytes, each one character, zero bytes included (past the end: zero characters).
    // NOTE: a length read from a file is the caller's to check against what is left.
    std::string ReadString(int length);
    // Up to a line feed, a zero byte or the end, which ends the line and is not part of it; every
    // carriage return in the line is dropped.
    std::string ReadLine();

    void WriteByte(std::uint8_t value);
    void WriteShort(std::uint16_t value);
    void WriteInt(std::int32_t value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    // One byte per character and nothing else.
    void WriteString(const std::string& text);
    // The text, then CR LF.
    void WriteLine(const std::string& text);

  private:
    std::uint64_t ReadLittleEndian(int bytes);
    void WriteLittleEndian(std::uint64_t value, int bytes);
};

}  // namespace platform
