#pragma once
// Open folders. A commit looks up, makes, moves and removes every name
// relative to a folder it opened once, never through a path: a folder below
// the root is opened level by level without following a link, so that one
// swapped for a link, or for another folder, while the commit runs is never
// acted through; it is found changed instead.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace platform {

// A descriptor of its own, closed with it.
class TFd {
public:
    explicit TFd(int fd = -1) : m_Fd(fd) {}
    TFd(TFd&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}
    ~TFd() { Reset(); }
    // Closes the one held, and holds `fd` instead.
    void Reset(int fd = -1);
    int Get() const { return m_Fd; }

private:
    int m_Fd;
};

// Whether two looks found one file: the same device and inode numbers.
bool SameFile(const struct stat& a, const struct stat& b);

// Which folder a name stands for: its device and inode numbers.
struct TFolderIdentity {
    uint64_t device = 0, inode = 0;
    bool operator==(const TFolderIdentity&) const = default;
};

class TFolder {
public:
    // Opens the folder `path` (ending in a separator, or empty for the
    // current folder), following links on its way: the caller chose it.
    // 0 or the errno value.
    int Open(const std::string& path);
    // Opens `name` of `parent` as a folder of its own: ELOOP where it is a
    // link, ENOTDIR where it is anything but a folder, ENOENT where nothing
    // has the name.
    int OpenIn(const TFolder& parent, const std::string& name);
    bool IsOpen() const { return Fd() >= 0; }
    int Fd() const { return m_Fd.Get(); }
    // The folder as shown to the user, ending in a separator (or empty).
    const std::string& Path() const { return m_Path; }
    std::string PathOf(const std::string& name) const { return m_Path + name; }
    // Whether `name` of `parent` is still this very folder, not a link nor
    // another folder put in its place.
    bool StillIn(const TFolder& parent, const std::string& name) const;
    // Makes the folder's entries reach the disk.
    void Sync() const;
    // Its identity; zero where it cannot be had.
    TFolderIdentity Identity() const;
    // Whether its file system keeps it from one mount to the next (FAT,
    // exFAT and FUSE mounts number folders afresh at each).
    bool IdentityLasts() const;
    // Whether the open folder `other` is this very one as far as the
    // numbers tell: not where it is on another device, nor, where the file
    // system keeps identities, where it has another.
    bool SameAs(const TFolder& other) const;
    // Whether its file system has refused to exchange two names at once.
    bool NoExchange() const { return m_bNoExchange; }
    void SetNoExchange() const { m_bNoExchange = true; }

private:
    TFd m_Fd;
    std::string m_Path;
    mutable bool m_bNoExchange = false;
};

// A root folder and the folders below it that a group of files lies in,
// each opened once, relative to its parent.
class TFolderSet {
public:
    // Opens the root (ending in a separator), following links: the caller's
    // choice. 0 or the errno value.
    int Open(const std::string& root);
    const TFolder& Root() const { return m_Root; }
    const std::string& RootPath() const { return m_Root.Path(); }

    // How a folder below the root stands.
    // Open; Missing (nothing has the name); Link; NotFolder (a file has
    // it); and for a folder opened before: Moved (another folder has its
    // name now) or Gone (nothing has); Failed (an error of the system).
    enum class TReach { Open, Missing, Link, NotFolder, Moved, Gone, Failed };
    struct TReached {
        TReach how = TReach::Failed;
        const TFolder* folder = nullptr;  // Open: the folder
        std::string at{};                 // else: the level that stops it, as shown
        int err = 0;                      // Failed: the errno value
        // A folder a link or another folder has taken the place of, or gone.
        bool Lost() const { return how == TReach::Link || how == TReach::Moved || how == TReach::Gone; }
    };
    // The folder `relative` (parts below the root without a trailing
    // separator; empty for the root), each level opened without following a
    // link, or found where it was opened before and checked to be still
    // there.
    TReached Reach(const std::string& relative);
    // Makes the last level of `relative`, whose parent is reached, and opens
    // it; 0 or the errno value (EEXIST: something other than a folder of
    // its own has the name; ENOTEMPTY: the folder opened there already holds
    // entries, so it is someone else's, whoever made it).
    int Make(const std::string& relative);
    // Removes the folder `relative` where it is empty (`fault`, given its
    // path as shown, first); 0 or the errno value, ENOTEMPTY for one that
    // has entries, whatever the file system answered.
    int Remove(const std::string& relative, const std::function<int(const std::string&)>& fault);
    // Whether a commit is to write into the root after a recovery there:
    // then the recovery keeps a root folder it would remove as left empty.
    void KeepRoot(bool keep) { m_bKeepRoot = keep; }
    // Removes the root where it is still the folder opened and is empty
    // (the recovery's step `fault` first); nothing where it is kept.
    void RemoveRootIfEmpty(const std::function<int(const std::string&)>& fault);

private:
    TFolder m_Root;
    std::map<std::string, TFolder> m_Below;
    bool m_bKeepRoot = false;
};

// The folder part of a relative path, without its separator.
std::string FolderOf(const std::string& relative);

}  // namespace platform
