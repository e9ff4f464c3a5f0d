#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace platform {

TFolderLock::TFolderLock(const TFolder& folder)
    // A description of its own: the lock lasts as long as this holds it.
    : m_Fd(openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const int fd = m_Fd.Get();
    int locked = fd < 0 ? -1 : flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && fd >= 0 && errno == EINTR) locked = flock(fd, LOCK_EX | LOCK_NB);
    if (locked != 0) m_Error = errno;
}

bool TFolderLock::Busy() const { return m_Error == EWOULDBLOCK || m_Error == EAGAIN; }

}  // namespace platform
