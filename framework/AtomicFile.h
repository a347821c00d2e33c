#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells one version of a file from another without reading it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` (links followed); none when nothing is there.
std::optional<FileStamp> StampOf(const std::string& path);

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old file or
// the new one whole: the bytes go to `path` + ".tmp" (made afresh, no link followed), are flushed to
// disk, take the old file's permissions and are renamed over the file. On any failure the temporary is
// removed, the file stays as it was, a debug line names the step, and the result is false. When `path`
// is a link, the link stays and the file it names is replaced.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// The whole file; none (and a debug line) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
