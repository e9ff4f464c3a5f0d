#pragma once
// Turns a filled board model into a Quartus project on disk: .qpf, .qsf,
// top-level .v, the board's Verilog controller files, .sdc and .htm.
#include <string>

class TMainBoard;

class TQuorrel {
public:
    // Writes every file beside `fileName` (its extension is replaced); stops
    // at the first step that fails. Refuses, before writing anything, a file
    // name that breaks the project-name rule or names a controller file or
    // module the board's projects hold (ignoring case), controllers whose
    // names meet among themselves, or pins that CheckPinNames refuses; then
    // sorts the board's pins. The project is replaced whole or
    // not at all: every file goes to a temporary name first, and only when
    // all were written are they renamed into place; a failure removes them.
    // A step that failed without a box of its own (the pin table page)
    // leaves the file and the reason in `failure`, for the caller's box.
    bool Generate(TMainBoard& board, const std::string& fileName, std::string* failure = nullptr);

    // Refuses, with a box naming the pin, a model whose used pins would give
    // a broken project: duplicate names (names that differ only in case are
    // one name, as the port grouping and Quartus take them), a base name used both as a single
    // pin and as a bus, names that are no identifier of letters, digits and
    // "_" with an optional [n] (so nothing Tcl substitutes reaches the .qsf),
    // base names that are reserved words of Verilog or SystemVerilog, names
    // over 128 characters, IO standards outside the table.
    bool CheckPinNames(const TMainBoard& board);

    // Puts right a Generate into `folder` that was killed while it put its
    // files in place (the way back, then its hidden files removed), telling
    // the user in one box; false, with the files that stay in `failure`,
    // when that cannot be done.
    bool PutBackInterruptedCommit(const std::string& folder, std::string* failure = nullptr);

    // The Verilog controller files the board needs, from the program's
    // resources, into `projectFolder` (ending in a separator); on failure one
    // box, "Failed to export verilog IP", with the file and the reason in it.
    bool ExportVerilogIP(const TMainBoard& board, const std::string& projectFolder);
    // Replaces `fileName` with a compiled-in resource, making one missing
    // folder level. Shows nothing: on failure any previous file stays as it
    // was and `failure` names the file and the reason.
    bool ExportResource(const std::string& fileName, const std::string& resourceName, std::string* failure = nullptr);

    bool WriteQpf(const std::string& fileName);
    bool WriteQsf(const TMainBoard& board, const std::string& fileName);
    bool WriteTopVerilog(const TMainBoard& board, const std::string& fileName);
    bool WriteSdc(const TMainBoard& board, const std::string& fileName);
    // Shows nothing; on failure `failure` names the page and the reason.
    bool WriteHtm(const TMainBoard& board, const std::string& fileName, std::string* failure = nullptr);

    std::string SdcBoardClocks(const TMainBoard& board);
    std::string SdcJtagClock(const TMainBoard& board);
    std::string SdcInputDelays(const TMainBoard& board);
    std::string SdcOutputDelays(const TMainBoard& board);
};

namespace quorrel_detail {
// Writes a project file in one piece; on failure shows "Failed to create
// file %s" with the file and the system's reason as the box's detail, and
// gives false.
bool WriteProjectFile(const std::string& fileName, const std::string& text);
}  // namespace quorrel_detail
