#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    if (mkdir(p.c_str(), 0777) == 0) {
        if (TStagedFiles* staged = TStagedFiles::Active()) staged->AddFolder(p);
        return true;
    }
    return errno == EEXIST && DirectoryExists(p);
}

bool ForceDirectories(const std::string& path) {
    std::string p = path;
    while (p.size() > 1 && p.back() == kPathSep) p.pop_back();
    if (p.empty() || DirectoryExists(p)) return true;
    std::string parent = ExtractFilePath(p);
    if (!parent.empty() && parent != p + kPathSep && !ForceDirectories(parent)) return false;
    return CreateDir(p);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

long long FileSize(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

TTempNameSource& TempNameSource() {
    static TTempNameSource source;
    return source;
}

TWriteFault& WriteFault() {
    static TWriteFault fault;
    return fault;
}

// Tries for a temporary name before giving up; each try meets an existing
// name only by chance or because something was planted there.
constexpr int kTempNameTries = 32;

std::string NextTempName() {
    if (TempNameSource()) return TempNameSource()();
    static std::random_device random;
    const unsigned long long n = (static_cast<unsigned long long>(random()) << 32) ^ random();
    return Format(".quorrel-%016llx.tmp", n);
}

// Creates a file that did not exist, in `folder`; -1 with errno otherwise.
int CreateTempFile(const std::string& folder, std::string& tmp) {
    for (int i = 0; i < kTempNameTries; ++i) {
        tmp = folder + NextTempName();
        const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// 0 when every byte reached the file, else the errno value.
int WriteAll(int fd, std::string_view data, const std::string& target) {
    const int fault = WriteFault() ? WriteFault()(target) : 0;
    if (fault != 0) data = data.substr(0, data.size() / 2);
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return fault;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view data, std::string* error) {
    auto fail = [&](const char* what, int err) {
        if (error) *error = Format("Cannot %s file \"%s\". %s", what, path.c_str(), std::strerror(err));
        return false;
    };
    std::string tmp;
    const int fd = CreateTempFile(ExtractFilePath(path), tmp);
    if (fd < 0) return fail("create", errno);
    int err = WriteAll(fd, data, path);
    // The data must be on disk before the name points at it, or a crash
    // could leave an empty file where the previous one was.
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0) {
        if (TStagedFiles* staged = TStagedFiles::Active()) {
            // A folder in the file's place would fail the rename; it fails
            // here, before any file of the group is in place.
            struct stat st;
            if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                unlink(tmp.c_str());
                return fail("write", EISDIR);
            }
            staged->AddFile(tmp, path);
            return true;
        }
        if (std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    }
    if (err == 0) return true;
    unlink(tmp.c_str());
    return fail("write", err);
}

namespace {
thread_local TStagedFiles* t_staged = nullptr;

// The folder's entries reach the disk too, so that the renames survive a crash.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
}  // namespace

TStagedFiles::TStagedFiles() : m_pOuter(t_staged) { t_staged = this; }

TStagedFiles::~TStagedFiles() {
    if (!m_bCommitted) Discard();
    t_staged = m_pOuter;
}

TStagedFiles* TStagedFiles::Active() { return t_staged; }

void TStagedFiles::AddFile(const std::string& temporary, const std::string& target) {
    // A file written twice keeps its last text.
    for (TStaged& f : m_Files)
        if (f.target == target) {
            unlink(f.temporary.c_str());
            f.temporary = temporary;
            return;
        }
    m_Files.push_back({temporary, target});
}

bool TStagedFiles::Commit(std::string* error, std::string* failedFile) {
    // The first file written (a project's .qpf) comes into place last.
    while (!m_Files.empty()) {
        const TStaged& f = m_Files.back();
        if (std::rename(f.temporary.c_str(), f.target.c_str()) != 0) {
            if (error) *error = Format("Cannot replace file \"%s\". %s", f.target.c_str(), std::strerror(errno));
            if (failedFile) *failedFile = f.target;
            Discard();
            return false;
        }
        const std::string folder = ExtractFilePath(f.target);
        m_Files.pop_back();
        bool synced = false;
        for (const TStaged& other : m_Files) synced = synced || ExtractFilePath(other.target) == folder;
        if (!synced) SyncFolder(folder);
    }
    m_Folders.clear();
    m_bCommitted = true;
    return true;
}

void TStagedFiles::Discard() {
    for (const TStaged& f : m_Files) unlink(f.temporary.c_str());
    m_Files.clear();
    // Inner folders first; one that holds anything stays.
    for (auto it = m_Folders.rbegin(); it != m_Folders.rend(); ++it) rmdir(it->c_str());
    m_Folders.clear();
}

std::string FolderError(const std::string& path) {
    return Format("Cannot create file \"%s\": its folder cannot be made. %s", path.c_str(), std::strerror(errno));
}

void SetTempNameSource(TTempNameSource source) { TempNameSource() = std::move(source); }

void SetWriteFault(TWriteFault fault) { WriteFault() = std::move(fault); }

}  // namespace platform
