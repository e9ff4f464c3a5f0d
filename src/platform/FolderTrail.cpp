/*
 * Notes folders as ForceDirectories makes them, then undoes them backwards, rmdir itself sparing
 * any with entries.
 */
#include "platform/FolderTrail.h"

#include <unistd.h>

#include "platform/Files.h"

namespace platform {
TFolderTrail::~TFolderTrail() {
    for (auto it = m_Made.rbegin(); it != m_Made.rend(); ++it) rmdir(it->c_str());
}

bool TFolderTrail::Make(const std::string& path) { return ForceDirectories(path, &m_Made); }

}  // namespace platform
