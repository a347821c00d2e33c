#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A seekable source of bytes that a decoder reads a file from.
class DecoderInput {
  public:
    virtual ~DecoderInput() = default;
    // Copies up to `bytes` bytes from the current position; returns how many there were.
    virtual std::size_t Read(void* into, std::size_t bytes) = 0;
    // Moves to an absolute position within [0, Size()]; false (position kept) outside it.
    virtual bool Seek(std::int64_t position) = 0;
    virtual std::int64_t Position() const = 0;
    virtual std::int64_t Size() const = 0;
};

// The bytes of a whole file held in memory.
class MemoryInput : public DecoderInput {
  public:
    explicit MemoryInput(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    std::size_t Read(void* into, std::size_t bytes) override;
    bool Seek(std::int64_t position) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  private:
    std::vector<unsigned char> bytes_;
    std::int64_t position_ = 0;
};

}  // namespace platform
