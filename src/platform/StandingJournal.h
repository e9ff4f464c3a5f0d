#pragma once
// A commit's journal as it stands in its root, written whole again each
// time it names more than when it was first written: a write that a removal
// keeps under a fresh hidden name, a folder a recovery removes, a way back
// taken. Each is named before the step it names, so that a kill at any
// moment leaves a journal naming what is there. What cannot be written
// (over the bound, a journal of the form without identities, a failed
// write) is named nowhere and told in words alone.
#include <string>
#include <vector>

#include "platform/CommitJournal.h"
#include "platform/Removal.h"

namespace platform {

// Whether `name` of `folder`, looked at as `s`, is a file as the program
// keeps one: a regular file with that one name (a second name of another
// file, in the folder or outside it, is no version kept).
bool KeptAsFile(const TFolder& folder, const std::string& name, const TFileState& s);
// The open folder of `target` where a file `name` beside it is, as the
// program keeps one (KeptAsFile); null where none is.
const TFolder* ThereBeside(TFolderSet& folders, const std::string& target, const std::string& name);

class TStandingJournal {
public:
    // `journal`, standing as `name` in `root`. `ofCommit`: named by the
    // commit whose journal it is, or by a recovery that commit runs, whose
    // box tells what both kept; else by a recovery of its own, whose kept
    // writes are its own box's to tell.
    TStandingJournal(TJournal& journal, const TFolder& root, std::string name, bool ofCommit);

    // The hidden name `kept` beside `target` (in `folder`) named as keeping
    // a write; false where it could not be.
    bool NameKept(const TFolder& folder, const std::string& target, const std::string& kept);
    // The naming a removal for `target` is given: each write it keeps,
    // named here. `folder` and `target` outlive it.
    class TNaming final : public TKeptNaming {
    public:
        TNaming(TStandingJournal& journal, const TFolder& folder, const std::string& target)
            : m_Journal(journal), m_Folder(folder), m_Target(target) {}
        void Name(const std::string& kept) const override { m_Journal.NameKept(m_Folder, m_Target, kept); }

    private:
        TStandingJournal& m_Journal;
        const TFolder& m_Folder;
        const std::string& m_Target;
    };
    TNaming Naming(const TFolder& folder, const std::string& target) { return {*this, folder, target}; }
    // A folder the commit made named as removed before it goes; false where
    // it could not be. One that stays after all is named so no more.
    bool NameRemoved(const std::string& folder);
    void NameStays(const std::string& folder);
    // Its way back named as taken, and `folders` as removed; false where it
    // could not be.
    bool NameTakenBack(const std::vector<std::string>& folders);
    bool TakenBack() const { return m_Journal.takenBack; }
    // Whether a write its namer kept (where `ofCommit`, any it names: the
    // commit's too) is still there, a file beside its target.
    bool KeepsAny(TFolderSet& folders) const;

    // A hidden file a recovery of its own on this thread named kept: its box
    // told it, so that a later recovery here (the hold of the same
    // Generate's commit) lets that journal go without telling it again; one
    // of another process (this one killed before its box) tells it.
    static bool ToldHere(const std::string& path);

private:
    bool Put() const;

    TJournal& m_Journal;
    const TFolder& m_Root;
    const std::string m_Name;
    const bool m_OfCommit;
    const size_t m_FirstKept;  // the first of the journal's kept writes its namer counts its own
};

}  // namespace platform
