#pragma once
// The folders made for one task, removed again when the task leaves them
// empty: a cancelled or refused request leaves no empty folder behind; and
// the walks along a folder's path that tell where it stops.
#include <string>
#include <vector>

namespace platform {

class TFolderTrail {
public:
    TFolderTrail() = default;
    // Removes, innermost first, each folder it made that is still empty.
    ~TFolderTrail();
    TFolderTrail(const TFolderTrail&) = delete;
    TFolderTrail& operator=(const TFolderTrail&) = delete;

    // Makes the folder with every missing parent, noting each level it made;
    // false (errno set) when a level cannot be made.
    bool Make(const std::string& path);

private:
    std::vector<std::string> m_Made;
};

// The nearest folder on `path` that exists: the path itself, or its
// deepest existing parent; empty when none does.
std::string NearestExistingFolder(const std::string& path);
// The first part of `path` that exists and is not a folder (a file where a
// folder of the path belongs), without a trailing separator; empty when
// there is none.
std::string FileInTheWay(const std::string& path);

}  // namespace platform
