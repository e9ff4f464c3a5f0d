#pragma once
// Drives a board's panel without a window, as a person would: the host
// window opens the board's panel in a program folder of its own, and a
// scripted user answers every dialog and box (first button) and records
// them. Shared by quorrel-gen, the fuzz targets, their tests and the
// benchmark.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "forms/ScriptedUser.h"

class TFormMain;
class TBoardPanelBase;

namespace panel_driver {

// The ids of every board whose panel this build has on the panel frame (a
// settings record and Generate; the layout-only panels are left out), in id order.
std::vector<uint8_t> PanelBoardIds();

// The folder that temporary folders go in: one in memory (/dev/shm) where
// there is one with room, else the system's temporary folder. Generate syncs
// every file and folder it writes; on a disk those syncs take most of the
// time of a run that checks nothing of them.
const std::string& TemporaryParent();

// A fresh empty folder under `parent` (TemporaryParent() when empty),
// removed with everything in it when the object dies. Path() ends in a
// separator; it is empty when no folder could be made.
class TempFolder {
public:
    explicit TempFolder(const char* stem = "quorrel", const std::string& parent = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class PanelSession {
public:
    // Makes `programFolder` the executable's folder, starts the host and
    // opens the panel of board `boardId`, the left Control key held down
    // from the start when asked.
    PanelSession(uint8_t boardId, const std::string& programFolder, bool holdLeftControl = false);
    // Ends the host without closing it (no close-time save point), then
    // gives the executable's folder and the front end back.
    ~PanelSession();
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    // Null when this build has no panel for the board.
    TBoardPanelBase* Panel() const { return panel_; }
    forms::ScriptedUser& User();

    // Load Setting..., the open dialog answered with `cfg`.
    void LoadSetting(const std::string& cfg);
    // Save Setting..., the save dialog answered with `cfg`. True when the
    // file was chosen (a replace question answered Yes) and saved without an
    // error box.
    bool SaveSetting(const std::string& cfg);
    // Generate..., the project-file dialog answered with `qpf`, or with OK
    // on what the dialog proposes when `qpf` is empty. True when the panel
    // wrote the project.
    bool Generate(const std::string& qpf = {});
    // The file chosen in the last dialog that a Generate showed; empty when
    // it showed none.
    const std::string& ProjectFile() const { return projectFile_; }
    // Every box shown so far in order, one "KIND: text" line each, the
    // box's detail (when it has one) on an indented line under it, and
    // exception boxes as "Exception: text".
    std::string BoxLines() const;
    // Each box's lines, as BoxLines gives them, also written to `to` and
    // flushed as the box is shown (a kill right after it loses none); null: not.
    void EchoBoxes(std::FILE* to);

private:
    class Person;
    // Clicks `button` with `answer` ready for the file dialog it may show;
    // the file chosen, or "" when no dialog was answered.
    std::string ClickWithAnswer(forms::TButton* button, const std::string& answer);
    std::unique_ptr<Person> user_;
    std::unique_ptr<TFormMain> host_;
    TBoardPanelBase* panel_ = nullptr;
    std::string projectFile_;
};

}  // namespace panel_driver
