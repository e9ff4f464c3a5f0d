#pragma once
// What the writers ask of a newer board's settings object (the settings
// class family derives from this): its extra .qsf text, its extra Verilog
// text and the export of its clock-chip Verilog files.
#include <string>

class TBoardSettingsSlots {
public:
    virtual ~TBoardSettingsSlots() = default;
    virtual std::string ExtraQsfText() { return {}; }
    virtual std::string ExtraVerilogText() { return {}; }
    // Writes the board's Verilog files into sub-folders of `projectFolder`
    // (which ends in a separator); false at the first file that fails, with
    // `failure` (when given) naming the file and the reason. Shows nothing.
    virtual bool ExportVerilogIP(const std::string& projectFolder, std::string* failure) {
        (void)projectFolder;
        (void)failure;
        return true;
    }
};
