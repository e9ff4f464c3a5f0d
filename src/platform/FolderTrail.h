#pragma once
// The folders made for one task, removed again when the task leaves them
// empty: a cancelled or refused request leaves no empty folder behind.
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

}  // namespace platform
