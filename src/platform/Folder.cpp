#include "platform/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/CommitSteps.h"
#include "platform/Paths.h"

namespace platform {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Whether the folder `name` of the one open at `dir`, read through a descriptor
// of its own, has an entry but "." and "..": 1, 0, or -1 where it cannot be read.
int HasEntry(int dir, const char* name, int flags) {
    const int fd = dir < 0 ? -1 : openat(dir, name, kFolderFlags | flags);
    DIR* folder = fd < 0 ? nullptr : fdopendir(fd);
    if (!folder) {
        if (fd >= 0) close(fd);
        return -1;
    }
    int any = 0;
    errno = 0;
    while (const dirent* e = any ? nullptr : readdir(folder))
        any = std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0;
    // A listing that failed part-way may have hidden an entry.
    if (!any && errno != 0) any = -1;
    closedir(folder);
    return any;
}

}  // namespace

void TFd::Reset(int fd) {
    if (m_Fd >= 0 && m_Fd != fd) close(m_Fd);
    m_Fd = fd;
}

int TFolder::Open(const std::string& path) {
    m_Path = path;
    m_Fd.Reset(open(path.empty() ? "." : path.c_str(), kFolderFlags));
    return IsOpen() ? 0 : errno;
}

int TFolder::OpenIn(const TFolder& parent, const std::string& name) {
    m_Path = IncludeTrailingSeparator(parent.PathOf(name));
    m_Fd.Reset(openat(parent.Fd(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (IsOpen()) return 0;
    const int err = errno;
    struct stat st;
    // Opening a link without following it is refused; which way says so
    // differs, so the name is looked at.
    if (fstatat(parent.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? err : ENOTDIR;
    return err;
}

bool TFolder::StillIn(const TFolder& parent, const std::string& name) const {
    struct stat there, mine;
    return fstatat(parent.Fd(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode) &&
           fstat(Fd(), &mine) == 0 && SameFile(there, mine);
}

void TFolder::Sync() const {
    if (IsOpen()) fsync(Fd());
}

TFolderIdentity TFolder::Identity() const {
    struct stat st;
    if (!IsOpen() || fstat(Fd(), &st) != 0) return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

bool TFolder::IdentityLasts() const {
    // Those known to keep them; any other may not, and is not trusted to.
    static constexpr uint32_t kLasting[] = {EXT4_SUPER_MAGIC, XFS_SUPER_MAGIC,      BTRFS_SUPER_MAGIC, TMPFS_MAGIC,
                                            F2FS_SUPER_MAGIC, 0x2fc12fc1 /* ZFS */, 0xca451a4e /* bcachefs */};
    struct statfs fs;
    if (!FileSystemLimits().lastingNumbers || !IsOpen() || fstatfs(Fd(), &fs) != 0) return false;
    return std::find(std::begin(kLasting), std::end(kLasting), static_cast<uint32_t>(fs.f_type)) != std::end(kLasting);
}

bool TFolder::SameAs(const TFolder& other) const {
    const TFolderIdentity mine = Identity(), its = other.Identity();
    return mine.device == its.device && (mine.inode == its.inode || !IdentityLasts());
}

int TFolderSet::Open(const std::string& root) {
    m_Below.clear();
    return m_Root.Open(root);
}

std::string FolderOf(const std::string& relative) { return WithoutTrailingSeparator(ExtractFilePath(relative)); }

TFolderSet::TReached TFolderSet::Reach(const std::string& relative) {
    if (relative.empty()) return {m_Root.IsOpen() ? TReach::Open : TReach::Failed, &m_Root};
    TReached r;
    const TFolder* parent = &m_Root;
    for (size_t at = relative.find(kPathSep);; at = relative.find(kPathSep, at + 1)) {
        const std::string upTo = relative.substr(0, at);
        const std::string name = ExtractFileName(upTo);
        r.at = m_Root.PathOf(upTo);
        auto it = m_Below.find(upTo);
        if (it != m_Below.end()) {
            if (!it->second.StillIn(*parent, name)) {
                struct stat st;
                const bool gone = fstatat(parent->Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0;
                r.how = gone ? TReach::Gone : S_ISLNK(st.st_mode) ? TReach::Link : TReach::Moved;
                return r;
            }
        } else {
            TFolder level;
            const int err = level.OpenIn(*parent, name);
            if (err != 0) {
                r.how = err == ELOOP     ? TReach::Link
                        : err == ENOTDIR ? TReach::NotFolder
                        : err == ENOENT  ? TReach::Missing
                                         : TReach::Failed;
                r.err = err;
                return r;
            }
            it = m_Below.emplace(upTo, std::move(level)).first;
        }
        parent = &it->second;
        if (at == std::string::npos) break;
    }
    return {TReach::Open, parent};
}

int TFolderSet::Make(const std::string& relative) {
    const TReached parent = Reach(FolderOf(relative));
    if (parent.how != TReach::Open) return parent.how == TReach::Failed ? parent.err : ENOENT;
    const std::string name = ExtractFileName(relative);
    if (mkdirat(parent.folder->Fd(), name.c_str(), 0777) != 0 && errno != EEXIST) return errno;
    // One made meanwhile counts only as a folder of its own, never a link,
    // and only while empty: one holding anything is another's (moved there,
    // or made and written into), whose files the commit must never take
    // for its own.
    const TReached made = Reach(relative);
    if (made.how == TReach::Open) return HasEntry(made.folder->Fd(), ".", 0) == 0 ? 0 : ENOTEMPTY;
    return made.how == TReach::Failed ? made.err : EEXIST;
}

void TFolderSet::RemoveRootIfEmpty(const std::function<int(const std::string&)>& fault) {
    if (m_bKeepRoot || m_Root.Path().empty()) return;
    const std::string root = WithoutTrailingSeparator(m_Root.Path());
    struct stat there, held;
    if (fault(root) == 0 && lstat(root.c_str(), &there) == 0 && fstat(m_Root.Fd(), &held) == 0 && SameFile(there, held))
        rmdir(root.c_str());
}

int TFolderSet::Remove(const std::string& relative, const std::function<int(const std::string&)>& fault) {
    const TReached parent = Reach(FolderOf(relative));
    if (parent.how != TReach::Open) return ENOENT;
    const std::string name = ExtractFileName(relative);
    auto it = m_Below.find(relative);
    // Only the folder opened as this one, where it still is.
    if (it != m_Below.end() && !it->second.StillIn(*parent.folder, name)) return ENOENT;
    int err = fault(m_Root.PathOf(relative));
    if (err == 0 && unlinkat(parent.folder->Fd(), name.c_str(), AT_REMOVEDIR) != 0) err = errno;
    // FAT through FUSE refuses a folder that is not empty with EPERM: that
    // one is simply not empty, only an empty one is refused.
    if (err == EPERM && HasEntry(parent.folder->Fd(), name.c_str(), O_NOFOLLOW) == 1) return ENOTEMPTY;
    if (err != 0) return err;
    if (it != m_Below.end()) m_Below.erase(it);
    return 0;
}

}  // namespace platform
