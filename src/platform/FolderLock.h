#pragma once
// One writer per folder: an exclusive lock on the folder itself, held for
// the whole of a commit; no file is made for it.
#include "platform/Folder.h"

namespace platform {

class TFolderLock {
public:
    explicit TFolderLock(const TFolder& folder);
    bool Held() const { return m_Fd.Get() >= 0 && m_Error == 0; }
    // Another writer holds it.
    bool Busy() const;
    int Error() const { return m_Error; }

private:
    TFd m_Fd;
    int m_Error = 0;
};

}  // namespace platform
