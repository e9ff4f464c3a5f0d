#pragma once
// The one panel of the boards with a GPIO header and an HSMC port
// (boards/gpio_hsmc/GpioHsmcBoard.h): a template over the board's record, laid out and
// bound from the board's table. A board's panel is this template with its
// table (UI_SKELLAN.h, UI_RESSIK.h, UI_WENDARO.h).
//
// Frame variants of the family: colour 15591915, default.cfg saved in the
// close handler, no load message, the success box, Change Main Board bound,
// no batch, the prefix rule on each connector in use; Default Setting
// where the table says so; the reminder after the success box (the voltage
// warning) or before it (PCIe).
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "boards/gpio_hsmc/GpioHsmcBoard.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

// The jumpers' colour.
constexpr forms::TColor kLime = forms::RGBColor(0, 255, 0);

template <class R>
class TGpioHsmcPanel : public TBoardPanel<TConfigBase<R>> {
    using Base = TBoardPanel<TConfigBase<R>>;

public:
    TGpioHsmcPanel(forms::TForm* owner, const TGpioHsmcBoard<R>& board)
        : Base(owner, Variants(board), board.boardId), m_Board(board), m_GpioList(board.boardId) {
        for (auto& list : m_HsmcLists) list = std::make_unique<TConfigBase<R>>(board.boardId);
        CreateControls();
        this->InitPanel();
    }

    const TGpioHsmcBoard<R>& Board() const { return m_Board; }
    bool HasVoltages() const { return m_Board.gpioVoltage != nullptr; }

    forms::TLabel* LabelTitle = nullptr;
    forms::TPanel* PanelFPGA = nullptr;
    forms::TGroupBox* GroupSystem = nullptr;
    // One per row of the board's flags, in its order: the check box and the
    // outlines that follow it.
    panelkit::TFlagTable Flags;
    forms::TComboBox* ComboBoxGpio = nullptr;
    forms::TEdit* EditPrefixGpio = nullptr;
    forms::TImage* ImageGpio = nullptr;
    forms::TComboBox* ComboBoxHSMC = nullptr;
    forms::TEdit* EditPrefixHSMC = nullptr;
    forms::TImage* ImageHSMC = nullptr;
    forms::TShape* ShapeGpio = nullptr;
    forms::TShape* ShapeHSMC = nullptr;
    // The bank voltages (boards with voltages only): the combos, the jumper
    // picture with one jumper shape per voltage of each bank, and the frame
    // around the jumpers on the board picture.
    forms::TComboBox* ComboBoxGpioVol = nullptr;
    forms::TComboBox* ComboBoxHsmcVol = nullptr;
    forms::TImage* ImageJumpers = nullptr;
    forms::TShape* ShapeGpioJumper[bankvoltage::kEntries] = {};
    forms::TShape* ShapeHsmcJumper[bankvoltage::kEntries] = {};
    forms::TShape* ShapeVol = nullptr;

    // The card lists: the GPIO header's, and the HSMC port's of a voltage
    // entry (one list, the 2.5 V one, on a board without voltages).
    const TConfigBase<R>& GpioList() const { return m_GpioList; }
    const TConfigBase<R>& HsmcList(int entry) const {
        return entry == bankvoltage::kHsmcDefault ? *this->m_pSetting : *m_HsmcLists[bankvoltage::Entry(entry)];
    }
    const TConfigBase<R>& ShownHsmcList() const { return HsmcList(m_nShownHsmcList); }
    uint8_t GpioCard() const { return CardAtEntry(ComboBoxGpio, m_GpioList.m_CardIds, m_GpioList.m_nCardNum); }
    uint8_t HsmcCard() const {
        const auto& list = ShownHsmcList();
        return CardAtEntry(ComboBoxHSMC, list.m_CardIds, list.m_nCardNum);
    }
    int GpioEntryVoltage() const { return HasVoltages() ? ComboBoxGpioVol->ItemIndex() : 0; }
    int HsmcEntryVoltage() const { return HasVoltages() ? ComboBoxHsmcVol->ItemIndex() : bankvoltage::kHsmcDefault; }
    // The remembered cards (see the table's remembersCards and the voltages).
    uint8_t RememberedGpioCard() const { return m_nGpioCard; }
    uint8_t RememberedHsmcCard() const { return m_nHsmcCard; }

    void SetDefaults(R& config) override {
        std::memset(&config, 0, sizeof config);
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, m_Board.projectName);
        panelkit::DefaultFlags(m_Board.flags, config);
        if (HasVoltages()) {
            config.*m_Board.gpioVoltage = bankvoltage::kGpioDefault;
            config.*m_Board.hsmcVoltage = bankvoltage::kHsmcDefault;
        }
    }
    bool ControlsToConfig(R& config) override {
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        panelkit::FlagsToRecord(Flags, m_Board.flags, config);
        if (HasVoltages()) {
            config.*m_Board.gpioVoltage = GpioEntryVoltage();
            config.*m_Board.hsmcVoltage = HsmcEntryVoltage();
        }
        // Away from its default voltage the header carries the GPIO Default
        // card of that voltage, which Generate puts in.
        config.nGpioDaughterId = static_cast<int8_t>(GpioEntryVoltage() != 0 ? 0 : GpioCard());
        SetFieldText(config.szGpioPrefixName, EditPrefixGpio->Text());
        config.nHSMCDaughterId = static_cast<int8_t>(HsmcCard());
        SetFieldText(config.szHSMCPrefixName, EditPrefixHSMC->Text());
        return true;
    }
    void ConfigToControls(const R& config) override {
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        panelkit::RecordToFlags(Flags, m_Board.flags, config);
        if (HasVoltages()) {
            SelectEntryOrFirst(ComboBoxGpioVol, config.*m_Board.gpioVoltage);
            SelectEntryOrFirst(ComboBoxHsmcVol, config.*m_Board.hsmcVoltage);
        }
        const auto& gpio = m_GpioList;
        ShowRecordCard(ComboBoxGpio, EditPrefixGpio, gpio.m_CardIds, gpio.m_nCardNum, config.nGpioDaughterId,
                       FieldText(config.szGpioPrefixName));
        // Away from the default voltage the prefix is the GPIO Default card's.
        if (GpioEntryVoltage() != 0) EditPrefixGpio->SetText(FieldText(config.szGpioPrefixName));
        ShowHsmcList(HsmcEntryVoltage());
        const auto& hsmc = ShownHsmcList();
        ShowRecordCard(ComboBoxHSMC, EditPrefixHSMC, hsmc.m_CardIds, hsmc.m_nCardNum, config.nHSMCDaughterId,
                       FieldText(config.szHSMCPrefixName));
        ShowCardPictures();
        UpdateShapes();
    }
    void FillComboBoxes() override {
        m_GpioList.BuildCardList(CONNECTOR_GPIO40, false, VOLTAGE_2V5);
        FillCardCombo(ComboBoxGpio, m_GpioList.m_CardIds, m_GpioList.m_nCardNum);
        for (int e = 0; e < bankvoltage::kEntries; ++e)
            MutableHsmcList(e).BuildCardList(CONNECTOR_HSMC, false, bankvoltage::HsmcVoltageClass(e));
        m_nShownHsmcList = -1;
        ShowHsmcList(bankvoltage::kHsmcDefault);
        if (HasVoltages()) {
            ComboBoxGpioVol->SetItems(
                std::vector<std::string>(std::begin(bankvoltage::kGpioCaptions), std::end(bankvoltage::kGpioCaptions)));
            ComboBoxGpioVol->SetItemIndex(bankvoltage::kGpioDefault);
            ComboBoxGpioVol->SetDropDownCount(bankvoltage::kEntries);
            ComboBoxHsmcVol->SetItems(
                std::vector<std::string>(std::begin(bankvoltage::kHsmcCaptions), std::end(bankvoltage::kHsmcCaptions)));
            ComboBoxHsmcVol->SetItemIndex(bankvoltage::kHsmcDefault);
            ComboBoxHsmcVol->SetDropDownCount(bankvoltage::kEntries);
        }
    }
    void ShowCardPictures() override {
        this->ShowCard(ImageGpio, GpioCard());
        this->ShowCard(ImageHSMC, HsmcCard());
    }
    void UpdateShapes() override {
        panelkit::ShowFlagShapes(Flags);
        ShapeGpio->SetVisible(ComboBoxGpio->ItemIndex() > 0);
        ShapeHSMC->SetVisible(ComboBoxHSMC->ItemIndex() > 0);
        if (!HasVoltages()) return;
        for (int e = 0; e < bankvoltage::kEntries; ++e) {
            ShapeGpioJumper[e]->SetVisible(e == GpioEntryVoltage());
            ShapeHsmcJumper[e]->SetVisible(e == HsmcEntryVoltage());
        }
    }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl*) { UpdateShapes(); }
    void ComboBoxGpioChange(forms::TControl*) {
        if (RemembersGpio()) m_nGpioCard = GpioCard();
        UpdateShapes();
        ShowCardPictures();
    }
    void ComboBoxHSMCChange(forms::TControl*) {
        ShowCardPictures();
        UpdateShapes();
    }
    // Either voltage combo: the HSMC list follows its own voltage only, so
    // changing the GPIO voltage keeps the HSMC card.
    void ComboBoxVolChange(forms::TControl*) {
        if (HsmcEntryVoltage() != m_nShownHsmcList) ShowHsmcList(HsmcEntryVoltage());
        ApplyGpioVoltage();
        UpdateShapes();
        ShowCardPictures();
    }

protected:
    // A prefix in use starts port names. Away from its default voltage the
    // header takes the GPIO Default card, with the prefix edit's text.
    bool PrefixChecks(std::string& message) override {
        if (GpioCard() > 0 || GpioEntryVoltage() != 0) message = PrefixNameError("GPIO", EditPrefixGpio->Text());
        if (message.empty() && HsmcCard() > 0) message = PrefixNameError("HSMC", EditPrefixHSMC->Text());
        return message.empty();
    }
    void BuildBoard(TMainBoard* board, const R& record) override { m_Board.build(board, &record); }
    // What Generate puts into its copy of the record: the GPIO Default card
    // of a voltage other than the default, and "HSMC_" for an empty HSMC
    // prefix (the edit keeps its text).
    void ApplyDefaultPrefixes(R& record) override {
        if (HasVoltages() && record.*m_Board.gpioVoltage != bankvoltage::kGpioDefault)
            record.nGpioDaughterId = static_cast<int8_t>(bankvoltage::GpioDefaultCard(record.*m_Board.gpioVoltage));
        const bool named = m_Board.defaultHsmcPrefixAnyCard || record.nHSMCDaughterId == DAUGHTER_HSMC_DEFAULT;
        if (named && FieldText(record.szHSMCPrefixName).empty()) SetFieldText(record.szHSMCPrefixName, "HSMC_");
    }
    std::string RecordCardsError(const R& record) override {
        const auto gpio = static_cast<uint8_t>(record.nGpioDaughterId);
        const auto hsmc = static_cast<uint8_t>(record.nHSMCDaughterId);
        if (record.nGpioDaughterId > 0 && !CardFits(gpio, {CONNECTOR_GPIO40})) return NoPinMapMessage("GPIO", gpio);
        if (record.nHSMCDaughterId > 0 && !CardFits(hsmc, {CONNECTOR_HSMC})) return NoPinMapMessage("HSMC", hsmc);
        return {};
    }
    std::string AttachCards(TMainBoard* board, const R& record) override {
        const auto gpio = static_cast<uint8_t>(record.nGpioDaughterId);
        const auto hsmc = static_cast<uint8_t>(record.nHSMCDaughterId);
        if (record.nGpioDaughterId > 0 &&
            !AttachGpio(board, MASTER_GPIO_0, gpio, FieldText(record.szGpioPrefixName).c_str(), nullptr))
            return NoPinMapMessage("GPIO", gpio);
        const uint8_t standard = HasVoltages() ? bankvoltage::IoStandard(record.*m_Board.hsmcVoltage) : 6;
        if (record.nHSMCDaughterId > 0 &&
            !AttachHsmcKeepingFixedPins(board, MASTER_HSMC_A, hsmc, FieldText(record.szHSMCPrefixName), standard))
            return NoPinMapMessage("HSMC", hsmc);
        return {};
    }
    std::string ReminderText() override {
        if (HasVoltages()) return bankvoltage::Warning(GpioEntryVoltage(), HsmcEntryVoltage());
        bool pcie = false;
        for (uint8_t R::*flag : m_Board.pcieFlags) pcie = pcie || panelkit::FlagTicked(Flags, m_Board.flags, flag);
        return pcie ? TransceiverReminder("PCIe", false) : std::string();
    }
    // After construction and after Load Setting: the remembered entries.
    void AfterConfigToControls() override { ShowRemembered(); }
    void RecordToControls() override {
        Base::RecordToControls();
        ShowRemembered();
    }

private:
    static TPanelVariants Variants(const TGpioHsmcBoard<R>& board) {
        TPanelVariants v{board.boardFolder};
        v.bOwnColour = true;
        v.savePoint = TSavePoint::CloseHandler;
        v.bSuccessBox = true;
        v.defaultSetting = board.defaultSettingButton ? TButtonUse::Bound : TButtonUse::Absent;
        v.changeMainBoard = TButtonUse::Bound;
        if (board.gpioVoltage) {
            v.reminderPlace = TReminderPlace::AfterSuccess;
            v.bWarningReminder = true;
        }
        return v;
    }
    TConfigBase<R>& MutableHsmcList(int entry) {
        return entry == bankvoltage::kHsmcDefault ? *this->m_pSetting : *m_HsmcLists[entry];
    }
    bool RemembersGpio() const { return m_Board.remembersCards || HasVoltages(); }

    // The HSMC combo shows the list of a voltage entry, at "None".
    void ShowHsmcList(int entry) {
        m_nShownHsmcList = entry;
        const auto& list = ShownHsmcList();
        FillCardCombo(ComboBoxHSMC, list.m_CardIds, list.m_nCardNum);
    }
    // The GPIO combo takes a card only at the default voltage; there it
    // shows the card remembered from the user's last choice.
    void ApplyGpioVoltage() {
        const bool atDefault = GpioEntryVoltage() == bankvoltage::kGpioDefault;
        ComboBoxGpio->SetEnabled(atDefault);
        SelectRemembered(ComboBoxGpio, m_GpioList, atDefault ? m_nGpioCard : 0);
    }
    // A remembered card is sought in the list the combo shows now; one the
    // list lacks selects "None".
    static void SelectRemembered(forms::TComboBox* combo, const TConfigBase<R>& list, uint8_t card) {
        const int entry = FindCardEntry(list.m_CardIds, list.m_nCardNum, static_cast<int8_t>(card));
        combo->SetItemIndex(entry < 0 ? 0 : entry);
    }
    // The cards of the record just shown become the remembered ones (a card
    // the list lacks leaves its remembered one), then the combos show them.
    void ShowRemembered() {
        if (!RemembersGpio()) return;
        const R& config = this->Config();
        if (FindCardEntry(m_GpioList.m_CardIds, m_GpioList.m_nCardNum, config.nGpioDaughterId) >= 0)
            m_nGpioCard = static_cast<uint8_t>(config.nGpioDaughterId);
        if (HasVoltages()) {
            ApplyGpioVoltage();
        } else {
            const auto& hsmc = ShownHsmcList();
            if (FindCardEntry(hsmc.m_CardIds, hsmc.m_nCardNum, config.nHSMCDaughterId) >= 0)
                m_nHsmcCard = static_cast<uint8_t>(config.nHSMCDaughterId);
            ComboBoxGpio->SetEnabled(true);
            ComboBoxHSMC->SetEnabled(true);
            SelectRemembered(ComboBoxGpio, m_GpioList, m_nGpioCard);
            SelectRemembered(ComboBoxHSMC, hsmc, m_nHsmcCard);
        }
        ShowCardPictures();
        UpdateShapes();
    }

    void CreateControls();

    static constexpr int kPictureWidth = 360;
    static constexpr int kPictureHeight = 270;
    const TGpioHsmcBoard<R>& m_Board;
    TConfigBase<R> m_GpioList;
    // The HSMC lists of the other voltage entries; the first settings
    // object holds the 2.5 V one.
    std::unique_ptr<TConfigBase<R>> m_HsmcLists[bankvoltage::kEntries];
    int m_nShownHsmcList = -1;
    uint8_t m_nGpioCard = 0;
    uint8_t m_nHsmcCard = 0;
};

template <class R>
void TGpioHsmcPanel<R>::CreateControls() {
    using namespace forms;
    this->CreatePanelForm("", m_Board.formCaption, m_Board.clientWidth, m_Board.clientHeight);

    // Left: the logos, the board with its outlines, the jumpers, the buttons.
    // Both logos fill the picture's width (360) but for a few pixels' gap.
    this->CreatePanelLogos(panelkit::TBoardSide::TLogos::Both, 8, 4);
    PanelFPGA = this->template Create<TPanel>();
    PanelFPGA->SetName("PanelFPGA");
    PanelFPGA->SetBevelOuter(TBevelKind::None);
    PanelFPGA->SetBounds(8, 56, kPictureWidth, kPictureHeight + 24);
    LabelTitle = PanelFPGA->template Create<TLabel>();
    LabelTitle->SetCaption(m_Board.title);
    LabelTitle->SetFont({"", 0, true, clBlack});
    LabelTitle->SetBounds(0, 0, kPictureWidth, 20);
    this->ImageBoard = PanelFPGA->template Create<TImage>();
    this->ImageBoard->SetName("ImageBoard");
    this->ImageBoard->SetBounds(0, 24, kPictureWidth, kPictureHeight);
    this->ImageBoard->LoadPicture(m_Board.picture);
    auto outline = [this](const std::string& part) {
        TShape* s = panelkit::PartOutlineOver(PanelFPGA, this->ImageBoard, m_Board.picture, part, 2);
        s->SetName("Shape" + part);
        return s;
    };
    int buttonsTop = PanelFPGA->Top() + PanelFPGA->Height() + 10;
    if (HasVoltages()) {
        // The jumpers of both banks, one shape per voltage; the frame on the
        // board picture shows where they sit.
        ShapeVol = outline("Vol");
        ShapeVol->SetPen({kLime, 2, TPenStyle::Solid});
        auto* jumpers = this->template Create<TPanel>();
        jumpers->SetBevelOuter(TBevelKind::None);
        jumpers->SetBounds(8, buttonsTop, kPictureWidth, 90);
        ImageJumpers = jumpers->template Create<TImage>();
        ImageJumpers->SetName("Image1");
        ImageJumpers->SetBounds(0, 0, kPictureWidth, 90);
        ImageJumpers->LoadPicture(m_Board.jumperPicture);
        for (int e = 0; e < bankvoltage::kEntries; ++e) {
            for (auto [shape, part] : {std::pair{&ShapeGpioJumper[e], bankvoltage::kGpioJumpers[e]},
                                       std::pair{&ShapeHsmcJumper[e], bankvoltage::kHsmcJumpers[e]}}) {
                *shape = panelkit::PartOutlineOver(jumpers, ImageJumpers, m_Board.jumperPicture, part, 3);
                (*shape)->SetName(std::string("Shape") + part);
                (*shape)->SetPen({kLime, 3, TPenStyle::Solid});
            }
        }
        buttonsTop = jumpers->Top() + jumpers->Height() + 10;
    }
    this->ButtonGen->SetCaption("Generate");
    {
        TLayout lay(this, 8, buttonsTop);
        lay.Columns({114, 114, 114}).RowHeight(30).RowGap(8);
        lay.Row({this->ButtonLoad, this->ButtonSave, this->ButtonGen})
            .Row({{this->ButtonMainBoardSelect, 0, 2}, this->ButtonExit});
        if (this->ButtonDefaultSetting) lay.Row({this->ButtonDefaultSetting});
    }

    // Right: System Configuration with the check boxes and the two slots.
    const panelkit::TSystemGroup system = panelkit::CreateSystemGroup(
        this, {.place = {kPictureWidth + 18, 4, m_Board.clientWidth - kPictureWidth - 26, 10},
               .editWidth = 252,
               .labelWidth = 124,
               .columnGap = 4});
    GroupSystem = system.group;
    this->EditProjectName = system.project;
    TLayout lay(GroupSystem, 12, system.bottom + 2);
    lay.Columns({124, 124, 124}, 4).RowHeight(22).RowGap(2);
    panelkit::CreateFlagBoxes(
        GroupSystem, Flags, m_Board.flags, [this](TControl* s) { CheckBoxClick(s); }, outline);
    panelkit::LayOutFlagTable(lay, Flags);

    // A slot per connector; with voltages, "IO Voltage:" and its combo on top.
    int y = lay.Bottom() + 8;
    auto slot = [&](const char* header, const char* suffix, const char* voltageName, TComboBox*& voltage) {
        if (HasVoltages()) {
            auto* title = GroupSystem->template Create<TLabel>();
            title->SetCaption(header);
            title->SetFont({"", 0, true, clBlack});
            auto* label = GroupSystem->template Create<TLabel>();
            label->SetCaption("IO Voltage:");
            voltage = GroupSystem->template Create<TComboBox>();
            voltage->SetName(voltageName);
            voltage->SetCursor(TCursor::HandPoint);
            voltage->OnChange = [this](TControl* s) { ComboBoxVolChange(s); };
            TLayout v(GroupSystem, 12, y);
            v.Columns({110, 88, 150}, 4).RowHeight(24);
            v.Row({title, label, voltage});
            y = v.Bottom() - 20;
        }
        panelkit::TCardSlot s = panelkit::CreateCardSlot(GroupSystem, 12, y, HasVoltages() ? "" : header, suffix);
        s.prefix->SetName(std::string("EditPrefix") + suffix);
        const int width = GroupSystem->Width() - s.combo->Left() - 12;
        s.combo->SetWidth(width);
        s.prefix->SetWidth(width);
        y = s.picture->Top() + s.picture->Height() + 8;
        return s;
    };
    const panelkit::TCardSlot gpio = slot("GPIO Header", "Gpio", "ComboBoxGpioVol", ComboBoxGpioVol);
    const panelkit::TCardSlot hsmc = slot("HSMC", "HSMC", "ComboBoxHsmcVol", ComboBoxHsmcVol);
    ComboBoxGpio = gpio.combo;
    EditPrefixGpio = gpio.prefix;
    ImageGpio = gpio.picture;
    ComboBoxHSMC = hsmc.combo;
    EditPrefixHSMC = hsmc.prefix;
    ImageHSMC = hsmc.picture;
    ComboBoxGpio->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
    ComboBoxHSMC->OnChange = [this](TControl* s) { ComboBoxHSMCChange(s); };
    ShapeGpio = outline("Gpio");
    ShapeHSMC = outline("HSMC");
    TLayout fit(GroupSystem, 12, y);
    fit.FitParent(4);
}
