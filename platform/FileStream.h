#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Stream.h"

namespace platform {

// Read: an existing file, read only. Write: a file created or emptied. ReadWrite: an existing file, both.
enum class FileMode { Read, Write, ReadWrite };

// A file on disk, buffered. Closed when the stream is destroyed.
class FileStream : public Stream {
  public:
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t Read(void* buffer, std::size_t size) override;
    std::size_t Write(const void* data, std::size_t size) override;
    std::int64_t Seek(std::int64_t position) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return size_; }

  private:
    friend std::unique_ptr<FileStream> OpenFile(const std::string& path, FileMode mode);
    FileStream(std::FILE* file, FileMode mode, std::int64_t size) : file_(file), mode_(mode), size_(size) {}
    void SwitchDirection(bool writing);

    std::FILE* file_;
    FileMode mode_;
    std::int64_t size_;
    std::int64_t position_ = 0;
    bool writing_ = false;
};

// Opens a file, every "\" of the path read as "/". None when it cannot be opened or names a folder.
std::unique_ptr<FileStream> OpenFile(const std::string& path, FileMode mode = FileMode::Read);

// The whole file, read at once into a buffer of its size; none when it cannot be opened or names a folder.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path);

}  // namespace platform
