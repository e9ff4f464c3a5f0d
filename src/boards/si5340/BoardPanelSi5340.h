#pragma once
// The one panel of the two boards with a pair of Si5340 clock chips, over a
// board's table: its check boxes with their record flags and outlines, its
// clock-chip combos with the interfaces they serve, its device variants,
// defaults, definition, attachments and reminders. The settings object is
// the board's settings class; Generate writes the controls into its record
// and hands the object to the definition.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelClockChipCombos.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/panel/PanelOscillatorCheck.h"
#include "forms/Layout.h"
#include "forms/StdCtrls.h"
#include "settings/RecordText.h"

template <class Record>
using TSi5340Flags = std::vector<panelkit::TTableFlag<Record>>;

// The rows of both boards' QDRII+ SRAMs A.. (`count` of them, at most six),
// their flags the elements of `flags`, off in the defaults.
template <class Record, std::size_t N>
TSi5340Flags<Record> Si5340QdrFlags(uint8_t (Record::*flags)[N], size_t count) {
    static const char* const kControls[] = {"QdrA", "QdrB", "QdrC", "QdrD", "QdrE", "QdrF"};
    static const char* const kCaptions[] = {"QDRII+ SRAM A", "QDRII+ SRAM B", "QDRII+ SRAM C",
                                            "QDRII+ SRAM D", "QDRII+ SRAM E", "QDRII+ SRAM F"};
    static const char* const kParts[] = {"QDRII_A", "QDRII_B", "QDRII_C", "QDRII_D", "QDRII_E", "QDRII_F"};
    TSi5340Flags<Record> rows;
    for (size_t i = 0; i < count && i < N && i < std::size(kControls); ++i)
        rows.push_back({{flags, i}, kCaptions[i], kControls[i], {kParts[i]}, panelkit::TOutlinePen::Solid, false});
    return rows;
}

// The rows of both boards' QSFP+ cages A to D, their flags the elements of
// `flags`, off in the defaults.
template <class Record>
TSi5340Flags<Record> Si5340QsfpFlags(uint8_t (Record::*flags)[4]) {
    static const char* const kControls[] = {"QsfpA", "QsfpB", "QsfpC", "QsfpD"};
    static const char* const kCaptions[] = {"QSFP+ A", "QSFP+ B", "QSFP+ C", "QSFP+ D"};
    static const char* const kParts[] = {"Qsfp_A", "Qsfp_B", "Qsfp_C", "Qsfp_D"};
    TSi5340Flags<Record> rows;
    for (size_t i = 0; i < std::size(kControls); ++i)
        rows.push_back({{flags, i}, kCaptions[i], kControls[i], {kParts[i]}, panelkit::TOutlinePen::Solid, false});
    return rows;
}

// A board's rows: its runs one after the other.
template <class Record>
TSi5340Flags<Record> Si5340Rows(std::initializer_list<TSi5340Flags<Record>> runs) {
    TSi5340Flags<Record> rows;
    for (const auto& run : runs) rows.insert(rows.end(), run.begin(), run.end());
    return rows;
}

// A clock-chip combo: name, caption, chip (0 A, 1 B), frequencies from
// entry 1, its 32-bit record field, the flags of the interface it serves,
// the interface's name in the oscillator warning and the "Select All" entry.
struct TSi5340Combo {
    const char* name;
    const char* caption;
    int chip;
    std::vector<double> frequenciesMHz;
    panelkit::TRecordField field;
    std::vector<panelkit::TRecordField> interfaceFlags;
    const char* warningName;
    int32_t selectAll;
};

// The reference clock of the QSFP+ cage `cage` (0 A to 3 D) on the Si5340A:
// the combo `name`, its entry in `selects`, the cage's flag in `cages`, and
// the last entry for "Select All".
template <class Record>
TSi5340Combo Si5340QsfpClock(const char* name, std::size_t cage, std::vector<double> frequenciesMHz,
                             int32_t (Record::*selects)[4], uint8_t (Record::*cages)[4]) {
    static const char* const kCaptions[] = {
        "QSFPA_REFCLK_p/n:", "QSFPB_REFCLK_p/n:", "QSFPC_REFCLK_p/n:", "QSFPD_REFCLK_p/n:"};
    static const char* const kWarnings[] = {"QSFPA", "QSFPB", "QSFPC", "QSFPD"};
    return {.name = name,
            .caption = kCaptions[cage],
            .chip = 0,
            .frequenciesMHz = std::move(frequenciesMHz),
            .field = panelkit::FieldOf(selects, cage),
            .interfaceFlags = {panelkit::FieldOf(cages, cage)},
            .warningName = kWarnings[cage],
            .selectAll = 7};
}

// Both boards' place in the frame: Select All, and a Change Main Board
// button bound to nothing.
inline TPanelVariants Si5340PanelVariants(const char* boardFolder) {
    return SettingsClassPanelVariants(boardFolder, TButtonUse::Unbound, TButtonUse::Bound);
}

template <class TSettings>
struct TSi5340PanelTable {
    using Record = typename TSettings::Record;
    TPanelVariants variants;
    uint8_t boardId;
    const char* formName;
    const char* caption;
    const char* picture;
    bool chipLogo;                        // the FPGA vendor's logo beside the maker's
    std::vector<const char*> boardTypes;  // "Board Type:" entries (record byte 1); none: no combo
    TSi5340Flags<Record> flags;
    std::vector<TSi5340Combo> combos;
    const char* chipBNote;                 // a line under the Si5340B combos, or ""
    std::vector<const char*> dottedChips;  // the chips' outlines drawn dotted and thin
    void (*defaults)(Record&);
    void (*build)(TMainBoard*, TSettings*);
    std::string (*attach)(TMainBoard*, const Record&);
    std::string (*reminders)(const Record&);
};

// A board's defaults: a cleared record with the board's id, its size, the
// project name and each row's flag as the row is ticked.
template <class Table>
void Si5340Defaults(const Table& table, typename Table::Record& config, const char* projectName) {
    std::memset(&config, 0, sizeof config);
    config.BoardId = table.boardId;
    config.Size = sizeof config;
    SetFieldText(config.szProjectName, projectName);
    panelkit::DefaultFlags(table.flags, config);
}

template <class TSettings>
class TSi5340Panel : public TBoardPanel<TSettings> {
    using Base = TBoardPanel<TSettings>;

public:
    using Record = typename TSettings::Record;
    using Table = TSi5340PanelTable<TSettings>;

    TSi5340Panel(forms::TForm* owner, const Table& table) : Base(owner, table.variants), m_Table(table) {
        CreateControls();
        this->InitPanel();
    }

    forms::TComboBox* ComboBoxBoard = nullptr;
    // By the rows of the board's table.
    panelkit::TFlagTable Flags;
    std::vector<forms::TCheckBox*>& CheckBoxes = Flags.boxes;
    std::vector<forms::TComboBox*> PllComboBoxes;  // m_pPllComboBox
    forms::TCheckBox* CheckBox(const std::string& name) const {
        for (forms::TCheckBox* box : CheckBoxes)
            if (box->Name() == name) return box;
        return nullptr;
    }
    forms::TShape* Shape(const std::string& part) const {
        for (forms::TShape* s : m_Shapes)
            if (s->Name() == "Shape" + part) return s;
        return nullptr;
    }

    void SetDefaults(Record& config) override { m_Table.defaults(config); }
    void SelectAll(Record& config) override {
        m_Table.defaults(config);
        for (const auto& f : m_Table.flags) panelkit::FlagOf(config, f) = 1;
        for (const TSi5340Combo& c : m_Table.combos) Int(config, c.field.offset) = c.selectAll;
    }
    bool ControlsToConfig(Record& config) override {
        config.BoardId = m_Table.boardId;
        config.Size = sizeof(Record);
        if (ComboBoxBoard) Byte(config, 1) = static_cast<uint8_t>(std::max(ComboBoxBoard->ItemIndex(), 0));
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        panelkit::FlagsToRecord(Flags, m_Table.flags, config);
        // What the user sees: a combo whose interface is off stores "Not Use".
        m_Pll.ToRecord(&config);
        return true;
    }
    void ConfigToControls(const Record& config) override {
        m_Pll.FromRecord(&config);
        // A variant a file holds beyond the list shows the first.
        if (ComboBoxBoard) SelectEntryOrFirst(ComboBoxBoard, Byte(config, 1));
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        panelkit::RecordToFlags(Flags, m_Table.flags, config);
        UpdateShapes();
        EnablePllComboBoxes();
    }
    void FillComboBoxes() override {
        if (ComboBoxBoard) {
            ComboBoxBoard->ClearItems();
            for (const char* t : m_Table.boardTypes) ComboBoxBoard->AddItem(t);
            ComboBoxBoard->SetItemIndex(0);
        }
        for (size_t i = 0; i < m_Table.combos.size(); ++i)
            panelkit::TClockChipCombos::Fill(PllComboBoxes[i], m_Table.combos[i].frequenciesMHz);
    }
    void UpdateShapes() override {
        bool chipInUse[2] = {false, false};
        for (size_t i = 0; i < m_Table.combos.size(); ++i)
            if (InUse(i)) chipInUse[m_Table.combos[i].chip] = true;
        panelkit::ShowFlagShapes(Flags);
        for (int chip = 0; chip < 2; ++chip) m_ChipShapes[chip]->SetVisible(chipInUse[chip]);
    }
    void EnablePllComboBoxes() {
        std::vector<bool> inUse;
        for (size_t i = 0; i < m_Table.combos.size(); ++i) inUse.push_back(InUse(i));
        m_Pll.Enable(inUse);
    }
    // The interfaces in use without a frequency, per chip; false when the
    // user answers No to the warning.
    bool CheckOscillators() {
        std::vector<std::string> missing[2];
        for (size_t i = 0; i < m_Table.combos.size(); ++i)
            if (InUse(i) && PllComboBoxes[i]->ItemIndex() <= 0)
                missing[m_Table.combos[i].chip].push_back(m_Table.combos[i].warningName);
        return AskOscillatorWarning(missing[0], missing[1]);
    }
    void CheckBoxClick(forms::TControl*) {
        UpdateShapes();
        EnablePllComboBoxes();
    }

protected:
    bool BeforeProjectDialog() override { return CheckOscillators(); }
    std::string ReminderText() override { return m_Table.reminders(this->Config()); }
    void BuildBoard(TMainBoard* board, const Record&) override { m_Table.build(board, this->m_pSetting.get()); }
    std::string RecordCardsError(const Record&) override { return {}; }
    std::string AttachCards(TMainBoard* board, const Record& record) override { return m_Table.attach(board, record); }
    // The settings object holds what was last generated; the definition reads it there.
    bool GenerateFromConfigItself() const override { return true; }
    void AfterConfigToControls() override { EnablePllComboBoxes(); }

private:
    static uint8_t& Byte(Record& r, size_t offset) { return reinterpret_cast<uint8_t*>(&r)[offset]; }
    static uint8_t Byte(const Record& r, size_t offset) { return reinterpret_cast<const uint8_t*>(&r)[offset]; }
    struct IntRef {
        uint8_t* p;
        IntRef& operator=(int32_t v) {
            std::memcpy(p, &v, sizeof v);
            return *this;
        }
    };
    static IntRef Int(Record& r, size_t offset) { return {reinterpret_cast<uint8_t*>(&r) + offset}; }
    static int32_t Int(const Record& r, size_t offset) {
        int32_t v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
        return v;
    }
    bool InUse(size_t combo) const {
        for (const panelkit::TRecordField& flag : m_Table.combos[combo].interfaceFlags)
            for (size_t i = 0; i < CheckBoxes.size(); ++i)
                if (m_Table.flags[i].flag.Offset() == flag.offset && CheckBoxes[i]->Checked()) return true;
        return false;
    }
    void CreateControls();

    const Table& m_Table;
    std::vector<forms::TShape*> m_Shapes;  // every outline, the flags' then the chips'
    forms::TShape* m_ChipShapes[2] = {};
    panelkit::TClockChipCombos m_Pll;
};

#include "boards/si5340/BoardPanelSi5340Layout.h"
