#pragma once
// The one panel of the Stratix V boards with programmable clock chips
// (boards/stratix_v/StratixVBoard.h): a template over the board's record, laid out and
// bound from the board's table. A board's panel is this template with its
// table (UI_KELMARIN.h and its siblings).
//
// Frame variants of the three: their own colour, default.cfg saved in the
// close handler, the load message, the success box after the reminders,
// Default Setting bound, Change Main Board shown but bound to nothing, no
// batch; a prefix in use must suit a port name.
#include <cstring>
#include <string>
#include <vector>

#include "boards/kit/Reminders.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelClockChipCombos.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/panel/PanelOscillatorCheck.h"
#include "boards/stratix_v/StratixVBoard.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

template <class R>
class TStratixVPanel : public TBoardPanel<TConfigBase<R>> {
    using Base = TBoardPanel<TConfigBase<R>>;

public:
    TStratixVPanel(forms::TForm* owner, const TStratixVBoard<R>& board)
        : Base(owner, Variants(board), board.boardId), m_Board(board) {
        for (const TS5Flag<R>& f : board.flags) m_Rows.push_back(f.row);
        CreateControls();
        this->InitPanel();
    }

    const TStratixVBoard<R>& Board() const { return m_Board; }

    forms::TPanel* PanelBoard = nullptr;
    // One per row of the board's flags, in its order: the check box and the
    // outlines that follow it.
    panelkit::TFlagTable Flags;
    std::vector<forms::TCheckBox*>& CheckBoxes = Flags.boxes;
    std::vector<std::vector<forms::TShape*>>& FlagShapes = Flags.shapes;
    // One per clock chip of the board's table, the Si570 first; each its
    // own chip.
    panelkit::TClockChipCombos Chips;
    std::vector<forms::TShape*> ChipShapes;
    // The HSMC port, on the boards that have one.
    panelkit::TCardSlot Hsmc;
    forms::TShape* ShapeHSMC = nullptr;

    forms::TCheckBox* Box(const char* control) const {
        for (size_t k = 0; k < CheckBoxes.size(); ++k)
            if (std::strcmp(m_Rows[k].control, control) == 0) return CheckBoxes[k];
        return nullptr;
    }
    forms::TComboBox* ChipCombo(const char* control) const {
        for (int k = 0; k < Chips.Count(); ++k)
            if (std::strcmp(m_Board.chips[k].control, control) == 0) return Chips.Combo(k);
        return nullptr;
    }
    const TConfigBase<R>& CardList() const { return *this->m_pSetting; }
    uint8_t HsmcCard() const {
        if (!Hsmc.combo) return 0;
        return CardAtEntry(Hsmc.combo, CardList().m_CardIds, CardList().m_nCardNum);
    }

    // Whether any ticked box plays one of `roles`.
    bool AnyTicked(uint8_t roles) const {
        for (size_t k = 0; k < CheckBoxes.size(); ++k)
            if ((m_Board.flags[k].role & roles) && CheckBoxes[k]->Checked()) return true;
        return false;
    }
    bool AnySfpChecked() const { return AnyTicked(S5_SFP); }
    bool AnySataChecked() const { return AnyTicked(S5_SATA); }
    bool IsHsmcXcvrCard() const { return DaughterNeedsTransceiver(HsmcCard()); }

    void SetDefaults(R& config) override {
        std::memset(&config, 0, sizeof config);
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, m_Board.projectName);
        panelkit::DefaultFlags(m_Rows, config);
        for (const TS5Chip& c : m_Board.chips) PutField(config, c.field.offset, ClockChipOffEntry(c.list));
    }
    bool ControlsToConfig(R& config) override {
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        panelkit::FlagsToRecord(Flags, m_Rows, config);
        // What the combos show: a disabled one its off entry.
        Chips.ToRecord(&config);
        if (Hsmc.combo) {
            Bytes(config)[m_Board.card.offset] = HsmcCard();
            SetFieldText(Prefix(config), Hsmc.prefix->Text());
        }
        return true;
    }
    void ConfigToControls(const R& config) override {
        Chips.ShowRecord(&config);
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        panelkit::RecordToFlags(Flags, m_Rows, config);
        if (Hsmc.combo)
            ShowRecordCard(Hsmc.combo, Hsmc.prefix, CardList().m_CardIds, CardList().m_nCardNum,
                           static_cast<int8_t>(Bytes(config)[m_Board.card.offset]), FieldText(Prefix(config)));
        UpdateShapes();
        EnablePllComboBoxes();
        ShowCardPictures();
    }
    void FillComboBoxes() override {
        for (int k = 0; k < Chips.Count(); ++k) {
            const TS5Chip& c = m_Board.chips[k];
            panelkit::TClockChipCombos::Fill(Chips.Combo(k), ClockChipEntries(c.list, c.offText),
                                             c.list == TS5List::Si570 ? 8 : 12);
        }
        if (Hsmc.combo) {
            auto& list = *this->m_pSetting;
            list.BuildCardList(CONNECTOR_HSMC, true, VOLTAGE_2V5);
            FillCardCombo(Hsmc.combo, list.m_CardIds, list.m_nCardNum);
        }
    }
    void ShowCardPictures() override {
        if (Hsmc.combo) this->ShowCard(Hsmc.picture, HsmcCard());
    }
    void UpdateShapes() override {
        panelkit::ShowFlagShapes(Flags);
        for (int k = 0; k < Chips.Count(); ++k) ChipShapes[k]->SetVisible(!Chips.AtOff(k));
        if (ShapeHSMC) ShapeHSMC->SetVisible(Hsmc.combo->ItemIndex() > 0);
    }
    // Each chip's combo enabled, on the user's entry, while an interface
    // that needs the chip is ticked; else on its off entry and disabled.
    void EnablePllComboBoxes() {
        std::vector<bool> inUse;
        for (const TS5Chip& c : m_Board.chips)
            inUse.push_back(AnyTicked(c.enabledBy) || (c.enabledByXcvrCard && IsHsmcXcvrCard()));
        Chips.EnableChips(inUse);
    }
    // The warnings before the project dialog, each a Yes/No question: an
    // SFP+ box ticked with both chips that can feed the cages off, then a
    // SATA box ticked with its chip off. False, with nothing more shown,
    // when an answer is not Yes.
    bool CheckOscillators() {
        if (AnySfpChecked() && Chips.AtOff(0) && Chips.AtOff(m_Board.sfpCdcm) &&
            !AskOscillatorWarning(m_Board.sfpWarning))
            return false;
        if (m_Board.sataCdcm >= 0 && AnySataChecked() && Chips.AtOff(m_Board.sataCdcm) &&
            !AskOscillatorWarning("SATA interface is enabled, but the associated programmable oscillator CDCM61004 "
                                  "is not enabled.\r\n"))
            return false;
        return true;
    }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl*) {
        UpdateShapes();
        EnablePllComboBoxes();
    }
    // After a chip's combo remembered the user's choice.
    void ComboBoxChipChange() {
        if (m_Board.shapesOnChipChange) UpdateShapes();
    }
    void ComboBoxHSMCChange(forms::TControl*) {
        EnablePllComboBoxes();
        ShowCardPictures();
        UpdateShapes();
    }

    // The reminders after a successful Generate of `config`.
    std::string Reminders(const R& config) const {
        const uint8_t* bytes = Bytes(config);
        auto ticked = [&](uint8_t roles) {
            for (const TS5Flag<R>& f : m_Board.flags)
                if ((f.role & roles) && panelkit::FlagOf(config, f.row)) return true;
            return false;
        };
        std::string text;
        if (m_Board.memoryReminder) {
            std::string name = ticked(S5_DDR3) ? "DDR3-SDRAM" : "";
            if (ticked(S5_QDR)) name += name.empty() ? "QDRII+ SRAM" : "/QDRII+ SRAM";
            if (!name.empty()) text += MemoryReminder(name);
        }
        std::string names;
        for (const TS5ReminderName& n : m_Board.transceiverNames) {
            const bool wanted = n.card ? DaughterNeedsTransceiver(bytes[m_Board.card.offset]) : ticked(n.roles);
            if (!wanted) continue;
            if (!names.empty()) names += '/';
            names += n.name;
        }
        if (!names.empty()) text += TransceiverReminder(names, false);
        return text;
    }

protected:
    // A prefix in use starts port names.
    bool PrefixChecks(std::string& message) override {
        if (HsmcCard() > 0) message = PrefixNameError("HSMC-A", Hsmc.prefix->Text());
        return message.empty();
    }
    bool BeforeProjectDialog() override { return CheckOscillators(); }
    std::string ReminderText() override { return Reminders(this->Config()); }
    void BuildBoard(TMainBoard* board, const R& record) override { m_Board.build(board, &record); }
    std::string RecordCardsError(const R& record) override {
        if (!m_Board.card.width) return {};
        const int8_t id = static_cast<int8_t>(Bytes(record)[m_Board.card.offset]);
        return id > 0 && !CardFits(static_cast<uint8_t>(id), {CONNECTOR_HSMC})
                   ? NoPinMapMessage("HSMC-A", static_cast<uint8_t>(id))
                   : std::string();
    }
    std::string AttachCards(TMainBoard* board, const R& record) override {
        return m_Board.attach ? m_Board.attach(board, record) : std::string();
    }
    // The HSMC Default cards take the board's prefix while theirs is empty;
    // the edit keeps showing the empty one.
    void ApplyDefaultPrefixes(R& record) override {
        if (!m_Board.defaultPrefix) return;
        if (Prefix(record)[0] == 0 && IsHsmcDefaultCard(Bytes(record)[m_Board.card.offset]))
            SetFieldText(Prefix(record), m_Board.defaultPrefix);
    }
    bool GenerateFromConfigItself() const override { return true; }

private:
    static TPanelVariants Variants(const TStratixVBoard<R>& board) {
        TPanelVariants v{board.boardFolder};
        v.bOwnColour = true;
        v.savePoint = TSavePoint::CloseHandler;
        v.bLoadMessage = true;
        v.bSuccessBox = true;
        v.defaultSetting = TButtonUse::Bound;
        v.changeMainBoard = TButtonUse::Unbound;
        return v;
    }
    static uint8_t* Bytes(R& r) { return reinterpret_cast<uint8_t*>(&r); }
    static const uint8_t* Bytes(const R& r) { return reinterpret_cast<const uint8_t*>(&r); }
    static void PutField(R& r, size_t offset, int32_t v) { std::memcpy(Bytes(r) + offset, &v, sizeof v); }
    char (&Prefix(R& r) const)[128] { return *reinterpret_cast<char(*)[128]>(Bytes(r) + m_Board.prefix.offset); }
    const char (&Prefix(const R& r) const)[128] {
        return *reinterpret_cast<const char(*)[128]>(Bytes(r) + m_Board.prefix.offset);
    }

    void CreateControls() {
        using namespace forms;
        this->CreatePanelForm(m_Board.formName, m_Board.formCaption, m_Board.clientWidth, m_Board.clientHeight);

        // Left: the logos, the board with its outlines, the clock chips.
        using TLogos = panelkit::TBoardSide::TLogos;
        PanelBoard = this->CreateBoardSide({.place = {8, 56, kPictureWidth, kPictureHeight},
                                            .picture = m_Board.picture,
                                            .bevel = TBevelKind::Lowered,
                                            .logos = m_Board.chipMakerLogo ? TLogos::Both : TLogos::ChipHidden,
                                            .logoX = 10,
                                            .logoGap = 38})
                         .panel;
        auto outline = [this](const std::string& part, bool dotted) {
            TShape* s = panelkit::PartOutline(PanelBoard, m_Board.picture, part);
            s->SetName("Shape" + part);
            s->SetPen(dotted ? TPen{clYellow, 1, TPenStyle::Dot} : TPen{clYellow, 2, TPenStyle::Solid});
            return s;
        };

        TGroupBox* groupOsc = this->template Create<TGroupBox>();
        groupOsc->SetCaption("Programmable Oscillator");
        groupOsc->SetBounds(8, 56 + kPictureHeight + 6, kPictureWidth, 10);
        TLayout osc(groupOsc, 12, 24);
        osc.Columns({88, 164, 92, 28}, 4).RowHeight(24).RowGap(4);
        for (const TS5Chip& c : m_Board.chips) {
            auto* title = groupOsc->Create<TLabel>();
            title->SetCaption(c.title);
            title->SetFont({"", 0, true, clBlack});
            auto* combo = groupOsc->Create<TComboBox>();
            combo->SetName(std::string("ComboBox") + c.control);
            combo->SetCursor(TCursor::HandPoint);
            auto* mhz = groupOsc->Create<TLabel>();
            mhz->SetCaption("MHz");
            for (size_t n = 0; n < c.labels.size(); ++n) {
                auto* label = groupOsc->Create<TLabel>();
                label->SetCaption(c.labels[n]);
                if (n == 0)
                    osc.Row({title, label, combo, mhz});
                else
                    osc.Row({nullptr, label});
            }
            Chips.Add(combo, Chips.Count(), c.field, ClockChipOffEntry(c.list), [this] { ComboBoxChipChange(); });
            ChipShapes.push_back(outline(c.control, c.dotted));
        }
        osc.FitParent(8);

        // Right: System Configuration, the HSMC port, the buttons.
        const int right = kPictureWidth + 20;
        const int rightWidth = m_Board.clientWidth - right - 8;
        const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(
            this, {.place = {right, 4, rightWidth, 10}, .editWidth = 252, .labelWidth = 124, .columnGap = 4});
        TGroupBox* groupSystem = system.group;
        this->EditProjectName = system.project;
        TLayout lay(groupSystem, 12, system.bottom + 6);
        lay.Columns({124, 124, 124}, 4).RowHeight(22).RowGap(3);
        panelkit::CreateFlagBoxes(
            groupSystem, Flags, m_Rows, [this](TControl* s) { CheckBoxClick(s); },
            [&](const std::string& part) { return outline(part, false); });
        panelkit::LayOutFlagTable(lay, Flags);
        lay.FitParent(10);
        int bottom = groupSystem->Top() + groupSystem->Height();

        if (m_Board.card.width) {
            TGroupBox* groupHsmc = this->template Create<TGroupBox>();
            groupHsmc->SetCaption("HSMC Expansion");
            groupHsmc->SetBounds(right, bottom + 6, rightWidth, 10);
            Hsmc = panelkit::CreateCardSlot(groupHsmc, 12, 22, m_Board.hsmcTitle, "HSMC_A");
            panelkit::WidenToParent(Hsmc);
            Hsmc.header->SetName("LabelTARVEL_A");
            Hsmc.combo->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
            ShapeHSMC = outline("HSMC", false);
            TLayout fit(groupHsmc, 12, Hsmc.picture->Top() + Hsmc.picture->Height());
            fit.FitParent(10);
            bottom = groupHsmc->Top() + groupHsmc->Height();
        }

        TLayout buttons(this, right, bottom + 12);
        buttons.Columns({124, 124, 124}, 8).RowHeight(30).RowGap(8);
        buttons.Row({this->ButtonDefaultSetting, this->ButtonLoad, this->ButtonSave})
            .Row({this->ButtonMainBoardSelect, this->ButtonGen, this->ButtonExit});
    }

    static constexpr int kPictureWidth = 400;
    static constexpr int kPictureHeight = 270;
    const TStratixVBoard<R>& m_Board;
    std::vector<panelkit::TTableFlag<R>> m_Rows;  // the flags' rows
};
