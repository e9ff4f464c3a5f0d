#pragma once
// The three Stratix V boards with programmable clock chips (Kelmarin,
// Pastovin, Ostrivo) are one panel over a table per board: its check boxes
// with their record flags, its clock-chip combos with their lists and the
// boxes that enable them, its warnings and reminders, and, on the Pastovin,
// its HSMC port. The panel template (BoardPanelStratixV.h) reads the table;
// the record type is the board's own, its fields named by member.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "boards/kit/PanelFlagRow.h"
#include "model/MainBoard.h"

// What a check box stands for beyond its own group: the interfaces that
// need a clock chip and the ones the reminders name.
enum : uint8_t { S5_SFP = 1, S5_SATA = 2, S5_DDR3 = 4, S5_QDR = 8, S5_PCIE = 16 };

// A check box: its flag row, whose flag is a byte of the record (flags in
// arrays too), and the roles of its interface.
template <class R>
struct TS5Flag {
    panelkit::TTableFlag<R> row;
    uint8_t role;
};
// What sets a check box apart from a plain one: the roles of its
// interface, a dotted outline for an optional part, and whether the
// defaults leave it unticked. A table names only what it sets
// ({.role = S5_SFP, .ticked = false}).
struct TS5Look {
    uint8_t role = 0;
    panelkit::TOutlinePen pen = panelkit::TOutlinePen::Solid;
    bool ticked = true;
};
// The box CheckBox<control> of the flag byte `flag`, outlining Shape<name>
// for each name of `shapes` (placed at part <name> of the picture), as
// `look` says. A DDR3 box tells the memory it takes in its hint.
template <class R>
TS5Flag<R> S5Flag(panelkit::TFlagField<R> flag, const char* caption, const char* control,
                  std::vector<const char*> shapes, TS5Look look = {}) {
    TS5Flag<R> f{{flag, caption, control, std::move(shapes), look.pen, look.ticked}, look.role};
    if (look.role & S5_DDR3) f.row.hint = "Up to 4GB, 800 data rate";
    return f;
}

// The runs of rows the Kelmarin and the Pastovin write alike, word for
// word; their records name these flags alike. Each board splices them into
// its own order (S5Rows).
enum class TS5SharedRows { Led, ButtonSwitch, SmaTemperature, SfpToFlash, Rs422 };
template <class R>
std::vector<TS5Flag<R>> S5SharedRows(TS5SharedRows run) {
    constexpr auto kThinDotted = panelkit::TOutlinePen::ThinDotted;
    switch (run) {
        case TS5SharedRows::Led: return {S5Flag<R>(&R::bLED, "LED x  10", "LED", {"LED", "BracketLED", "RJ45LED"})};
        case TS5SharedRows::ButtonSwitch:
            return {S5Flag<R>(&R::bButton, "Button x 4", "Button", {"Button"}),
                    S5Flag<R>(&R::bSwitch, "Switch x 4", "Switch", {"Switch"})};
        case TS5SharedRows::SmaTemperature:
            return {S5Flag<R>(&R::bSma, "SMA", "Sma", {"Sma"}, {.ticked = false}),
                    S5Flag<R>(&R::bTemp, "Temperature", "Temp", {"Temp"}, {.pen = kThinDotted})};
        case TS5SharedRows::SfpToFlash:
            return {S5Flag<R>({&R::bSfp, 0}, "SFP+ A", "SfpA", {"Sfp_A"}, {.role = S5_SFP, .ticked = false}),
                    S5Flag<R>({&R::bSfp, 1}, "SFP+ B", "SfpB", {"Sfp_B"}, {.role = S5_SFP, .ticked = false}),
                    S5Flag<R>({&R::bSfp, 2}, "SFP+ C", "SfpC", {"Sfp_C"}, {.role = S5_SFP, .ticked = false}),
                    S5Flag<R>({&R::bSfp, 3}, "SFP+ D", "SfpD", {"Sfp_D"}, {.role = S5_SFP, .ticked = false}),
                    S5Flag<R>(&R::bPCIe, "PCIe", "PCIe", {"PCIe"}, {.role = S5_PCIE, .ticked = false}),
                    S5Flag<R>(&R::bFan, "Fan Control", "Fan", {"Fan"}),
                    S5Flag<R>(&R::bFlash, "Flash (256MB)", "Flash", {"Flash"})};
        case TS5SharedRows::Rs422: return {S5Flag<R>(&R::bRs422, "RS-422", "Rs422", {"Rs422"})};
    }
    return {};
}
// A board's rows in its panel's order, from its own rows and shared runs.
template <class R>
std::vector<TS5Flag<R>> S5Rows(std::initializer_list<std::vector<TS5Flag<R>>> parts) {
    std::vector<TS5Flag<R>> rows;
    for (const std::vector<TS5Flag<R>>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The frequency lists of the clock-chip combos.
enum class TS5List {
    Si570,          // off, then the 7 Si570 frequencies ("%.5f")
    CdcmUnchanged,  // "Unchanged", "Not Use", then the 11 CDCM frequencies ("%.2f")
    Cdcm,           // off, then the 11 CDCM frequencies ("%.2f")
};
// The entries of a list, `offText` its off entry ("Not Use", "Disable").
std::vector<std::string> ClockChipEntries(TS5List list, const char* offText);
// The entry a combo shows while its interface is off.
inline int ClockChipOffEntry(TS5List list) { return list == TS5List::CdcmUnchanged ? 1 : 0; }

// A clock-chip combo; tables name its fields (.field = FieldOf(&R::nSi570Index)).
struct TS5Chip {
    const char* title;             // the bold title over the combo
    const char* control;           // ComboBox<control>, Shape<control>
    panelkit::TRecordField field;  // the record's 32-bit field
    TS5List list;
    const char* offText;
    std::vector<const char*> labels;  // the reference clocks it feeds
    uint8_t enabledBy;                // any ticked box of these roles enables it
    bool enabledByXcvrCard = false;   // and so does a transceiver card on the HSMC port
    bool dotted = false;              // its outline is dotted
};

// One name of the transceiver reminder: shown when a box of `roles` is
// ticked (or, for `card`, when the HSMC port carries a transceiver card).
struct TS5ReminderName {
    uint8_t roles;
    const char* name;
    bool card = false;
};

template <class R>
struct TStratixVBoard {
    uint8_t boardId;
    void (*build)(TMainBoard*, const R*);
    const char* boardFolder;  // CodeGenerated/<boardFolder>/
    const char* projectName;  // the default
    const char* formName;
    const char* formCaption;
    const char* picture;  // its outline table places the shapes
    int clientWidth, clientHeight;
    std::vector<TS5Flag<R>> flags;  // in the panel's order
    std::vector<TS5Chip> chips;     // the Si570 first
    // The warnings before Generate: an SFP+ box with the Si570 and the chip
    // `sfpCdcm` both off (the warning's line; the box adds its question); a
    // SATA box with the chip `sataCdcm` off (-1: none).
    const char* sfpWarning;
    int sfpCdcm;
    int sataCdcm;
    bool shapesOnChipChange;  // a clock-chip combo's change redraws the outlines
    bool memoryReminder;
    std::vector<TS5ReminderName> transceiverNames;
    // The HSMC port (the Pastovin's HSMC-A); no card field when there is none.
    panelkit::TRecordField card;
    panelkit::TRecordField prefix;
    const char* hsmcTitle = nullptr;
    const char* defaultPrefix = nullptr;  // for the HSMC Default cards with an empty prefix
    // The attach steps after the definition: "" on success, else what failed.
    std::string (*attach)(TMainBoard*, const R&) = nullptr;
    bool chipMakerLogo = true;  // the logo beside the board maker's
};
