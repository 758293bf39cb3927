/*
 * Reads game and player files through stdio and replaces player files atomically. Open picks the
 * path by mode and, for writing, opens a temporary file that Write fills. Close hands it to
 * Commit, which either moves it over the target or removes it. A failed write is remembered in
 * failed_, so a partly written file does not reach the target.
 */
#include "framework/core/File.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
void report(const fs::path& path, const char* what) {
    // Saved first, because building the message may change errno.
    const int error = errno;
    Warn("file: " + path.string() + ": " + what + ": " + std::strerror(error));
}

// A rename is only durable once the directory holding it is on disk.
bool syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

// The result of the commit is lost here; a caller that needs it must call Close itself.
TFile::~TFile() { Close(); }

bool TFile::Open(const str& name, int mode) {
    // Commits a file still being written, even if the new open then fails.
    Close();
    if (mode == kWrite) {
        const auto path = DataPaths::PlayerFile(name);
        if (!path) {
            Warn("file: " + name + ": refused to write outside the player data folder");
            return false;
        }
        std::error_code ec;
        fs::create_directories(path->parent_path(), ec);
        std::string pattern = path->string() + ".tmp-XXXXXX";
        // mkstemp puts the name it created into pattern. Being beside the target keeps the file on
        // the same file system, which rename needs. A folder that could not be created above shows
        // up as a failure here.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            report(*path, "cannot create a temporary file");
            return false;
        }
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            ::close(fd);
            ::unlink(pattern.c_str());
            return false;
        }
        target_ = *path;
        temporary_ = pattern;
    } else if (mode == kReadBinary || mode == kReadText) {
        const auto path = DataPaths::IsPlayerFile(name) ? DataPaths::PlayerFile(name) : DataPaths::Find(name);
        if (!path) return false;
        file_ = std::fopen(path->c_str(), "rb");
        if (!file_) return false;
        struct stat info {};
        // fopen can succeed on a folder, so anything but a regular file is turned away here.
        if (::fstat(::fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
            std::fclose(file_);
            file_ = nullptr;
            return false;
        }
        size_ = static_cast<std::size_t>(info.st_size);
    } else {
        return false;
    }
    mode_ = mode;
    failed_ = false;
    return true;
}

int TFile::NextChar() {
    const int c = std::getc(file_);
    if (c == '\r' && mode_ == kReadText) {
        // Looks one byte ahead and puts it back unless it completes a CR LF. A lone CR is kept, so
        // "\r\r\n" reads as "\r\n".
        const int next = std::getc(file_);
        if (next == '\n') return '\n';
        if (next != EOF) std::ungetc(next, file_);
    }
    return c;
}

std::size_t TFile::Read(void* buffer, std::size_t count) {
    if (!file_ || mode_ == kWrite) return 0;
    if (mode_ == kReadBinary) return std::fread(buffer, 1, count, file_);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    for (int c; done < count && (c = NextChar()) != EOF;) out[done++] = static_cast<unsigned char>(c);
    return done;
}

char* TFile::GetLine(char* buffer, int size) {
    if (!file_ || mode_ == kWrite || size < 1) return nullptr;
    int done = 0;
    while (done < size - 1) {
        const int c = NextChar();
        if (c == EOF) break;
        buffer[done++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[done] = '\0';
    // With size 4, "abcdef\n" comes back as "abc", "def" and "\n". Size 1 leaves no room for a
    // byte, so it gives an empty string rather than the null that means end of file.
    return done == 0 && size > 1 ? nullptr : buffer;
}

bool TFile::Write(const void* buffer, std::size_t count) {
    if (!file_ || mode_ != kWrite) return false;
    if (std::fwrite(buffer, 1, count, file_) != count) {
        if (!failed_) report(target_, "write failed");
        // Stays set until the next successful Open, so Commit discards the file even if later
        // writes succeed.
        failed_ = true;
        return false;
    }
    size_ += count;
    return true;
}

bool TFile::Close() {
    if (!file_) return false;
    const bool ok = mode_ == kWrite ? Commit() : std::fclose(file_) == 0;
    file_ = nullptr;
    size_ = 0;
    target_.clear();
    temporary_.clear();
    return ok;
}

bool TFile::Commit() {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (failed_ || std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) {
        if (!failed_) report(target_, "cannot flush to disk");
        Discard();
        return false;
    }
    if (std::fclose(file_) != 0) {
        file_ = nullptr;
        report(target_, "cannot close");
        ::unlink(temporary_.c_str());
        return false;
    }
    file_ = nullptr;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        report(target_, "cannot replace");
        ::unlink(temporary_.c_str());
        return false;
    }
    // The target is already replaced by now, so a failed folder sync is reported but still counts
    // as success.
    if (!syncDirectory(target_.parent_path())) report(target_.parent_path(), "cannot flush the folder");
    return true;
}

void TFile::Discard() {
    std::fclose(file_);
    file_ = nullptr;
    ::unlink(temporary_.c_str());
}
