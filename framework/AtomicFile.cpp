/*
 * Saves, reads and stamps files for the settings code. A save first resolves a link, then does all
 * its risky work on a temporary beside the target, and only the rename touches the real name. Each
 * failed step ends in Failed, which takes its reason from errno, so cleanup calls must not disturb
 * that value.
 */
#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace {

bool Failed(const std::string& path, const std::string& step) {
    platform::DebugLog("[settings] saving " + path + ": " + step + " failed: " + std::strerror(errno));
    return false;
}

// A write may take fewer bytes than asked: of 10 bytes, if 4 go out, the next round offers 6 from
// offset 4. Empty content succeeds without a write.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal came before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The folder's entry for the rename reaches the disk too; a failure here loses nothing already
// renamed, so it is not reported.
void SyncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    // The slash is kept, so "/a.ini" gives "/" and not an empty name; "a.ini" gives ".".
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a link names, so that the link stays and its file is replaced; the path itself otherwise.
std::string LinkTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // A save makes its temporary while the old file still exists, so the inode differs even if
    // size and time agree.
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool ReplaceFileAtomically(const std::string& linkOrFile, const std::string& bytes) {
    const std::string path = LinkTarget(linkOrFile);
    // The temporary sits beside the resolved file because a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    struct stat old {};
    bool hadOld = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A temporary left by a crash (or planted as a link) is removed, not written through.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return Failed(path, "removing the old temporary");
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return Failed(path, "creating " + temporary);

    // The chain stops at the first failure and names it. Permissions are set before the flush so
    // that it covers them, and the flush comes before the rename so that the new name never points
    // at unwritten content.
    const char* step = nullptr;
    if (!WriteAll(fd, bytes)) step = "writing";
    else if (hadOld && ::fchmod(fd, old.st_mode & 07777) != 0) step = "copying the permissions";
    else if (::fsync(fd) != 0) step = "flushing";
    if (step) {
        // Closing and unlinking can overwrite errno, so the reason is kept for the message.
        int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        return Failed(path, step);
    }
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return Failed(path, "closing");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return Failed(path, "renaming over the file");
    }
    SyncFolderOf(path);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::DebugLog("[settings] cannot open " + path + " for reading");
        return std::nullopt;
    }
    // An empty file gives an empty string, not none.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        platform::DebugLog("[settings] cannot read " + path);
        return std::nullopt;
    }
    return bytes;
}
