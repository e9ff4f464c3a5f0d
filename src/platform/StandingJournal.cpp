/*
 * Keeps the journal on disk in step with the one in memory: the Name methods change the lists,
 * then Put writes the whole text anew into the root folder. NameKept and NameRemoved drop their
 * entry again when that write fails. What a recovery names kept is also remembered per thread, for
 * ToldHere.
 */
#include "platform/StandingJournal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "platform/Assert.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// The hidden files recoveries of their own on this thread named kept (ToldHere).
thread_local std::set<std::string> g_keptHere;

}  // namespace

bool KeptAsFile(const TFolder& folder, const std::string& name, const TFileState& s) {
    struct stat st;
    // A file with a second hard link does not count as kept.
    return s.kind == TKind::File && fstatat(folder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_nlink == 1;
}

const TFolder* ThereBeside(TFolderSet& folders, const std::string& target, const std::string& name) {
    const TFolderSet::TReached r = folders.Reach(FolderOf(target));
    TFileState s;
    const bool open = r.how == TFolderSet::TReach::Open;
    // The order matters: r.folder is used only once Open, and LookAt fills the s that KeptAsFile
    // reads.
    return open && LookAt(r.folder, name, s) == 0 && KeptAsFile(*r.folder, name, s) ? r.folder : nullptr;
}

// A recovery's journal may already list saved files: with 3 listed, KeepsAny starts at index 3 and
// sees only those added here.
TStandingJournal::TStandingJournal(TJournal& journal, const TFolder& root, std::string name, bool ofCommit)
    : m_Journal(journal),
      m_Root(root),
      m_Name(std::move(name)),
      m_OfCommit(ofCommit),
      m_FirstKept(ofCommit ? 0 : journal.saved.size()) {}

bool TStandingJournal::NameKept(const TFolder& folder, const std::string& target, const std::string& kept) {
    m_Journal.saved.emplace_back(target, kept);
    if (!Put()) {
        m_Journal.saved.pop_back();
        return false;
    }
    if (!m_OfCommit) g_keptHere.insert(folder.PathOf(kept));
    return true;
}

bool TStandingJournal::NameRemoved(const std::string& folder) {
    m_Journal.removed.push_back(folder);
    if (Put()) return true;
    m_Journal.removed.pop_back();
    return false;
}

// Undoes the latest NameRemoved, so call it before naming another folder.
void TStandingJournal::NameStays(const std::string& folder) {
    Q_ASSERT(!m_Journal.removed.empty() && m_Journal.removed.back() == folder);
    m_Journal.removed.pop_back();
    Put();
}

// Unlike NameKept, a failed write leaves these entries in memory, and the next Put includes them.
bool TStandingJournal::NameTakenBack(const std::vector<std::string>& folders) {
    m_Journal.takenBack = true;
    m_Journal.removed.insert(m_Journal.removed.end(), folders.begin(), folders.end());
    return Put();
}

bool TStandingJournal::KeepsAny(TFolderSet& folders) const {
    return std::any_of(m_Journal.saved.begin() + static_cast<long>(m_FirstKept), m_Journal.saved.end(),
                       [&](const auto& saved) { return ThereBeside(folders, saved.first, saved.second) != nullptr; });
}

bool TStandingJournal::ToldHere(const std::string& path) { return g_keptHere.count(path) != 0; }

bool TStandingJournal::Put() const {
    const std::string text = JournalText(m_Journal);
    // An unidentified or oversized journal is never written, and callers get the same false as for
    // a failed write.
    return m_Journal.identified && text.size() <= kJournalBound && PutJournal(m_Root, text, m_Name.c_str()) == 0;
}

}  // namespace platform
