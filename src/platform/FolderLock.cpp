#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

TFolderLock::TFolderLock(const TFolder& folder) {
    // A description of its own: the lock lasts as long as this holds it.
    m_Fd = openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Lock();
}

void TFolderLock::Lock() {
    if (m_Fd < 0) {
        m_Error = errno;
        return;
    }
    while (flock(m_Fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        m_Error = errno;
        break;
    }
}

TFolderLock::~TFolderLock() {
    if (m_Fd >= 0) close(m_Fd);
}

bool TFolderLock::Busy() const { return m_Error == EWOULDBLOCK || m_Error == EAGAIN; }

}  // namespace platform
