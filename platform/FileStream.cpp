/*
 * Wraps a C stdio file and tracks position and size itself, so both can be asked for without
 * touching the file. Reads, writes and seeks keep the two in step.
 */
#include "platform/FileStream.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/FileSystem.h"

namespace platform {

std::unique_ptr<FileStream> OpenFile(const std::string& path, FileMode mode) {
    // Indexed by FileMode, so the order must match the enumerators.
    const char* modes[] = {"rb", "wb", "r+b"};
    std::FILE* file = std::fopen(ForwardSlashes(path).c_str(), modes[static_cast<int>(mode)]);
    if (!file) return nullptr;
    struct stat info;
    // On some systems fopen succeeds on a folder. No stream owns the file yet, so it is closed by
    // hand.
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(file, mode, static_cast<std::int64_t>(info.st_size)));
}

FileStream::~FileStream() { std::fclose(file_); }

// The C library wants a seek between a write and a read that follows it, and the other way round.
void FileStream::SwitchDirection(bool writing) {
    if (writing == writing_) return;
    // Seeking to the tracked position moves nothing but meets that demand.
    std::fseek(file_, static_cast<long>(position_), SEEK_SET);
    writing_ = writing;
}

std::size_t FileStream::Read(void* buffer, std::size_t size) {
    SwitchDirection(false);
    const std::size_t count = std::fread(buffer, 1, size, file_);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

std::size_t FileStream::Write(const void* data, std::size_t size) {
    if (mode_ == FileMode::Read) return 0;
    SwitchDirection(true);
    const std::size_t count = std::fwrite(data, 1, size, file_);
    position_ += static_cast<std::int64_t>(count);
    // Only writing past the end grows the size: 10 bytes at position 95 of 100 make it 105.
    size_ = std::max(size_, position_);
    return count;
}

std::int64_t FileStream::Seek(std::int64_t position) {
    position = std::clamp<std::int64_t>(position, 0, size_);
    // If the seek fails, the old position stays and is returned.
    if (std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0) position_ = position;
    return position_;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    std::unique_ptr<FileStream> input = OpenFile(path);
    if (!input) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(input->Size()));
    // A short read, say 60 of 100 bytes, trims the buffer to what arrived.
    bytes.resize(input->Read(bytes.data(), bytes.size()));
    return bytes;
}

}  // namespace platform
