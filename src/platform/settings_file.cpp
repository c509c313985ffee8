#include "platform/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>
#include <variant>

#include "platform/reg_file.h"

namespace platform {

namespace {

// $HOME, or the account's home folder when HOME is not set.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name of the key in the file, root included.
std::string fullKeyName(uint32_t root, std::string_view keyPath) {
    assert(root == kCurrentUser && "the program keeps its settings under HKEY_CURRENT_USER only");
    (void)root;
    std::string key = "HKEY_CURRENT_USER";
    if (!keyPath.empty()) key += "\\" + std::string(keyPath);
    return key;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, for the error that close itself may report.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

enum class ReadResult { Read, Missing, Failed, NotRegular, TooLarge };

// Reads the settings file if it is a regular file of at most kMaxSettingsBytes; `error` says
// why it could not.
ReadResult readSettings(const std::string& path, std::string& bytes, int& error) {
    const auto failed = [&error] {
        error = errno;
        return error == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    };
    // A device is never opened, as opening one may do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return failed();
    if (!S_ISREG(st.st_mode)) return ReadResult::NotRegular;
    // Something else may take the name before the open: without O_NONBLOCK a FIFO would
    // block it until a writer came, and signals would not end the wait.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return failed();
    if (!S_ISREG(st.st_mode)) return ReadResult::NotRegular;
    if (::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK) != 0) return failed();
    if (st.st_size > static_cast<off_t>(kMaxSettingsBytes)) return ReadResult::TooLarge;
    bytes.clear();
    char buffer[16384];
    // The size is checked again as it is read: the file may grow meanwhile.
    while (bytes.size() <= kMaxSettingsBytes) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return ReadResult::Read;
        if (n > 0) bytes.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) return failed();
    }
    return ReadResult::TooLarge;
}

bool writeWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Creates the folder and the missing folders above it, for the user alone.
bool makeFolders(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
    if (errno != ENOENT || folder == folderOf(folder)) return false;
    return makeFolders(folderOf(folder)) && (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
}

// The settings file's folder, locked against the other instances' writers for as long as
// this object lives. A writer that is killed loses its lock with its process.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_.valid() && ::flock(fd_.get(), LOCK_EX) != 0) {
            if (errno != EINTR) fd_.close();
        }
    }
    bool held() const { return fd_.valid(); }

private:
    FileDescriptor fd_;
};

// The temporary files of writers that died before their rename; only called while the
// lock is held, so no live writer owns one.
void removeLeftovers(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The settings file's temporary files are "settings.reg.new-XXXXXX".
std::string temporaryPrefix(const std::string& path) { return baseName(path) + ".new-"; }

// Replaces the file at `path` with `text`: the new file is complete on disk before it
// takes the old one's name. A write that fails leaves the old file, and false with errno.
bool replaceFile(const std::string& path, std::string_view text) {
    const std::string folder = folderOf(path);
    std::string temporary = folder + "/" + temporaryPrefix(path) + "XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));  // created 0600
    if (!fd.valid()) return false;
    const bool written = writeWhole(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    // Makes the rename survive a power loss.
    const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.valid()) ::fsync(folderFd.get());
    return true;
}

// A write that failed: the values stay as they were in the file, and the user is told why.
void tellNotSaved(const std::string& path) {
    std::cerr << "Lentix: the settings could not be saved in " << path << " (" << std::strerror(errno) << ").\n";
}

// The file a write replaces: the one a link leads to, so that the link stays (a dotfile
// manager keeps the settings elsewhere); the name itself for a file, for a missing one and
// for a link that leads nowhere.
std::string replacedPath(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* target = ::realpath(path.c_str(), nullptr);
    if (!target) return path;
    std::string resolved = target;
    std::free(target);
    return resolved;
}

// Moves a damaged file to the first free name of settings.reg.bad, .bad.2, .bad.3, ...,
// never over an earlier one. The destination, or nothing with errno set.
std::optional<std::string> moveAside(const std::string& path) {
    for (int n = 1;; ++n) {
        const std::string to = path + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
        // link() refuses an existing name, where rename() would replace it.
        if (::link(path.c_str(), to.c_str()) == 0) {
            ::unlink(path.c_str());
            return to;
        }
        if (errno != EEXIST) return std::nullopt;
    }
}

}  // namespace

std::string defaultSettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME counts; an empty or relative one is ignored.
    const std::string folder = config && config[0] == '/' ? std::string(config) : homeFolder() + "/.config";
    return folder + "/lentix/settings.reg";
}

std::string defaultPalettesFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // As for XDG_CONFIG_HOME, only an absolute folder counts.
    const std::string folder = data && data[0] == '/' ? std::string(data) : homeFolder() + "/.local/share";
    return folder + "/lentix/palettes";
}

std::optional<RegFile> SettingsFile::load(bool writersLockedOut) {
    std::string bytes;
    std::string damage;
    int readError = 0;
    switch (readSettings(path_, bytes, readError)) {
        case ReadResult::Missing: return RegFile();
        case ReadResult::Failed:
            tellLeftAsIs("cannot be read (" + std::string(std::strerror(readError)) + ")");
            return std::nullopt;
        // A FIFO or a device is no settings file that went wrong but something put there on
        // purpose: it is not taken away.
        case ReadResult::NotRegular: tellLeftAsIs("is not a regular file"); return std::nullopt;
        // Too large to be the program's, but a file all the same: set aside, it is kept whole.
        case ReadResult::TooLarge:
            damage = "is larger than " + std::to_string(kMaxSettingsBytes >> 20) + " MiB";
            break;
        case ReadResult::Read: {
            auto parsed = RegFile::parse(bytes);
            if (auto* file = std::get_if<RegFile>(&parsed)) return std::move(*file);
            const auto& notParsed = std::get<NotParsed>(parsed);
            damage = "is damaged at line " + std::to_string(notParsed.line) + " (" + notParsed.reason + ")";
            break;
        }
    }
    if (!writersLockedOut) {
        // A writer may be replacing the file right now: look again with writers locked out,
        // so that only a file that is still damaged is moved aside.
        const FolderLock lock(folderOf(path_));
        return lock.held() ? load(true) : std::nullopt;
    }
    const auto movedTo = moveAside(path_);
    const int moveError = errno;
    if (!movedTo) {
        tellLeftAsIs(damage + " and could not be moved aside (" + std::strerror(moveError) + ")");
        return std::nullopt;
    }
    std::cerr << "Lentix: the settings file " << path_ << " " << damage << "; it was moved to " << *movedTo
              << " and Lentix starts with its default settings.\n";
    setAside_ = SetAside{path_, damage, *movedTo};
    return RegFile();
}

void SettingsFile::tellLeftAsIs(const std::string& why) {
    if (std::find(told_.begin(), told_.end(), why) != told_.end()) return;
    told_.push_back(why);
    std::cerr << "Lentix: the settings file " << path_ << " " << why
              << "; it is left as it is and the settings will not be saved.\n";
}

std::optional<StoredValue> SettingsFile::query(uint32_t root, std::string_view keyPath, std::string_view name) {
    const std::string key = fullKeyName(root, keyPath);
    if (!batch_) {
        const auto file = load(false);
        return file ? file->value(key, name) : std::nullopt;
    }
    for (auto w = batch_->writes.rbegin(); w != batch_->writes.rend(); ++w)
        if (sameRegistryName(w->key, key) && sameRegistryName(w->name, name)) return w->value;
    if (!batch_->read) {
        batch_->file = load(false);
        batch_->read = true;
    }
    return batch_->file ? batch_->file->value(key, name) : std::nullopt;
}

void SettingsFile::set(uint32_t root, std::string_view keyPath, std::string_view name, const StoredValue& value) {
    Write w{fullKeyName(root, keyPath), std::string(name), value};
    if (batch_) batch_->writes.push_back(std::move(w));
    else write({std::move(w)});
}

void SettingsFile::begin() {
    assert(!batch_ && "a batch of the settings file is open: commit or roll it back first");
    batch_ = Batch{};
}

void SettingsFile::commit() {
    assert(batch_ && "no batch of the settings file is open: begin one first");
    const std::vector<Write> writes = std::move(batch_->writes);
    batch_.reset();
    if (!writes.empty()) write(writes);
}

void SettingsFile::rollback() { batch_.reset(); }

void SettingsFile::write(const std::vector<Write>& writes) {
    const std::string folder = folderOf(path_);
    if (!makeFolders(folder)) return tellNotSaved(path_);
    // Held from the read to the rename, so that two instances writing at once each change
    // the file the other left, and no value is lost.
    const FolderLock lock(folder);
    if (!lock.held()) return tellNotSaved(path_);
    // A file that cannot be read is told as it is loaded.
    auto file = load(true);
    if (!file) return;
    for (const Write& w : writes) file->set(w.key, w.name, w.value);
    const std::string replaced = replacedPath(path_);
    removeLeftovers(folderOf(replaced), temporaryPrefix(replaced));
    if (!replaceFile(replaced, file->text())) tellNotSaved(path_);
}

}  // namespace platform
