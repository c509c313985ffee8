/*
 * Keeps the user's files on the local disk so that a name holds either old or new contents.
 * Writing goes through a new file beside the target: it is filled, flushed and closed, then
 * renamed over the target, and last the folder is flushed. Reading checks type and size by name
 * first, then checks the size again on the bytes that arrived. The low-level helpers exist once
 * for Windows and once for the other systems, with the same contract: failure is returned, and the
 * cause is in errno or an error argument.
 */
#include "platform/local_data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "forms/path_text.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string reasonOf(int error) { return std::strerror(error); }

// Follows links, so the stamp is that of the file a link points to. A time or size that cannot be
// read stays 0, and the stamp is still returned; nothing comes back only when the status fails or
// no file is there.
std::optional<FileStamp> stampOf(const fs::path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    FileStamp stamp;
    const auto modified = fs::last_write_time(path, error);
    if (!error) stamp.modified = static_cast<int64_t>(modified.time_since_epoch().count());
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(path, error);
        if (!error) stamp.size = size;
    }
    return stamp;
}

#ifdef _WIN32
// The file's bytes, at most limit + 1 of them, so that a file that grew shows.
bool readBytes(const fs::path& path, size_t limit, std::string& bytes, int& error) {
    // Binary mode keeps line ends and a Ctrl+Z byte as they are in the file.
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        error = errno;
        return false;
    }
    char buffer[65536];
    int n = 0;
    while (bytes.size() <= limit && (n = ::_read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    error = n < 0 ? errno : 0;
    ::_close(fd);
    return n >= 0;
}

int openNew(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
bool writeAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        // _write takes an unsigned count and returns an int, so the bytes go in pieces of at most
        // 1 MiB.
        const int n = ::_write(fd, bytes.data() + done, static_cast<unsigned>(std::min<size_t>(bytes.size() - done, 1 << 20)));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
bool flushToDisk(int fd) { return ::_commit(fd) == 0; }
bool closeFile(int fd) { return ::_close(fd) == 0; }
void flushFolder(const fs::path&) {}  // NTFS keeps a rename with the file's own journal
#else
bool readBytes(const fs::path& path, size_t limit, std::string& bytes, int& error) {
    // Something else may take the name after the check of its type: without O_NONBLOCK a
    // FIFO would hold the open until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    // fstat asks about the opened file itself, not the name, so the answer holds for what is read
    // below. EINVAL is how LocalDataFiles::read learns that the type was wrong.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = fd < 0 ? errno : EINVAL;
        if (fd >= 0) ::close(fd);
        return false;
    }
    char buffer[65536];
    ssize_t n = 0;
    // Stops once the bytes pass the limit, by up to one buffer, which is enough for the caller to
    // see it. A read broken off by a signal is tried again.
    while (bytes.size() <= limit && ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
    // Taken before close, which may change errno.
    error = n < 0 ? errno : 0;
    ::close(fd);
    return n >= 0;
}

// O_EXCL makes a name already in use fail with EEXIST, so an existing file is not overwritten;
// writeBeside then tries another name.
int openNew(const fs::path& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
// write may take only part of the bytes, so the loop goes on from where it stopped.
bool writeAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
bool flushToDisk(int fd) { return ::fsync(fd) == 0; }
bool closeFile(int fd) { return ::close(fd) == 0; }
// Makes the rename survive a power loss.
void flushFolder(const fs::path& folder) {
    // A failure here is not reported: the rename has been made by then.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// A new file beside `target` holding the bytes, flushed to the disk; its path, or nothing
// with errno set.
std::optional<fs::path> writeBeside(const fs::path& target, const std::string& bytes) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temporary = target;
        // The same folder means the same file system, which the later rename needs in order to
        // replace the target in one step.
        temporary += ".new-" + std::to_string(random() % 1000000000u);
        const int fd = openNew(temporary);
        if (fd < 0) {
            // Only a taken name is worth another try; a full disk or a missing permission would
            // fail again.
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool written = writeAll(fd, bytes) && flushToDisk(fd);
        // Saved because closing and removing below may overwrite errno.
        const int error = errno;
        // closeFile stands first so that the descriptor is closed even when writing failed.
        if (closeFile(fd) && written) return temporary;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        // When the bytes were written but the close failed, the saved errno tells nothing about
        // it, so EIO is reported.
        errno = written ? EIO : error;
        return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace

FolderList LocalDataFiles::list(const std::string& folder) {
    FolderList list;
    std::error_code error;
    const fs::path path = forms::pathOf(folder);
    // A folder that is not there gives an empty list without an error.
    if (!fs::exists(path, error) && !error) return list;
    fs::directory_iterator it(path, error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        // Each entry has its own error, so a broken link is skipped and does not end the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) list.names.push_back(forms::textOf(it->path().filename()));
    }
    // The names gathered before the error are dropped, so a partial list is not taken for the
    // whole folder.
    if (error) list = {{}, error.message()};
    return list;
}

FileRead LocalDataFiles::read(const std::string& path, size_t limit) {
    FileRead read;
    const fs::path file = forms::pathOf(path);
    std::error_code error;
    const auto status = fs::status(file, error);
    if (!fs::exists(status)) {
        // A name below a file is no file either.
        const bool missing = !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        read.status = missing ? FileRead::Status::Missing : FileRead::Status::Failed;
        read.error = error.message();
        return read;
    }
    // A device or a FIFO is never opened, as opening one may do something.
    if (!fs::is_regular_file(status)) {
        read.status = FileRead::Status::NotRegular;
        return read;
    }
    // Taken before the bytes are read: if another program writes in between, the kept stamp is the
    // older one, and a later stamp() shows the change.
    const auto stamp = stampOf(file);
    if (stamp && stamp->size > limit) {
        read.status = FileRead::Status::TooLarge;
        return read;
    }
    int readError = 0;
    if (!readBytes(file, limit, read.bytes, readError)) {
        read.status = readError == EINVAL ? FileRead::Status::NotRegular : FileRead::Status::Failed;
        read.error = reasonOf(readError);
        read.bytes.clear();
        return read;
    }
    // The size is checked again as it is read: the file may grow meanwhile.
    if (read.bytes.size() > limit) {
        read = {FileRead::Status::TooLarge, {}, {}, {}};
        return read;
    }
    read.status = FileRead::Status::Read;
    // The stamp is missing if the file was gone for a moment after the type check; zeros stand in
    // for it.
    read.stamp = stamp.value_or(FileStamp{});
    return read;
}

std::optional<FileStamp> LocalDataFiles::stamp(const std::string& path) { return stampOf(forms::pathOf(path)); }

FileWrite LocalDataFiles::replace(const std::string& path, const std::string& bytes) {
    fs::path target = forms::pathOf(path);
    std::error_code error;
    // Folders that exist already are no error here.
    fs::create_directories(target.parent_path(), error);
    if (error) return {std::nullopt, error.message()};
    // A link's target is replaced, so that the link (a dotfile manager's) stays.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error) target = resolved;
    }
    const auto temporary = writeBeside(target, bytes);
    // errno still holds what writeBeside left, so no other call may come between.
    if (!temporary) return {std::nullopt, reasonOf(errno)};
    fs::rename(*temporary, target, error);
    if (error) {
        // A second error code, so that cleaning up does not overwrite the reason returned below.
        std::error_code ignored;
        fs::remove(*temporary, ignored);
        return {std::nullopt, error.message()};
    }
    // Must follow the rename, since it is the folder's new entry that is being flushed.
    flushFolder(target.parent_path());
    // Stamped after the rename, so the caller can tell its own write from a later change by
    // another program.
    return {stampOf(target), {}};
}

FileFailure LocalDataFiles::rename(const std::string& from, const std::string& to) {
    const fs::path source = forms::pathOf(from);
    const fs::path destination = forms::pathOf(to);
    std::error_code error;
    // The same file may answer to both names where letter case does not count.
    if (fs::exists(destination, error) && !fs::equivalent(source, destination, error))
        return "a file of that name is there already";
    // Reached when the new name is free or belongs to the same file, as when "Blue" becomes "blue"
    // on a disk that ignores case.
    fs::rename(source, destination, error);
    if (error) return error.message();
    flushFolder(destination.parent_path());
    return std::nullopt;
}

FileFailure LocalDataFiles::remove(const std::string& path) {
    std::error_code error;
    // fs::remove returns false without an error when there was no file, so removing a missing file
    // counts as done.
    if (!fs::remove(forms::pathOf(path), error) && error) return error.message();
    return std::nullopt;
}

}  // namespace platform
