/*
 * Builds a headless test panel whose controls, settings record and board definition feed each
 * other through the hooks of TBoardPanel. The constructor creates the controls and then hands over
 * to InitPanel. From there FillComboBoxes builds the card list that later lookups index,
 * ConfigToControls and ControlsToConfig move a record to and from the controls, and BuildBoard and
 * AttachCards turn that record into a TMainBoard. The same form serves both record layouts because
 * the hooks name fields and never offsets. What the definition saw is kept in public members for
 * tests to read.
 */
#pragma once
// A small board written on the board kit in both settings patterns: a
// TConfigBase<T> record with the common head, and a settings class whose
// record keeps its size first. Its variants are the test's to choose, so the
// frame's variant values can be tried one by one.
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "boards/kit/DefinitionKit.h"
#include "boards/kit/Reminders.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"
#include "settings/Configboard.h"

namespace kit_panel {

#pragma pack(push, 1)
struct KIT_CONFIG {
    uint8_t BoardId;
    // Packing is 1, so these bytes alone put Size at offset 4; the three at the end bring the
    // record to 400 bytes.
    uint8_t reserved0[3];
    int32_t Size;
    char szProjectName[128];
    uint8_t bLed;
    uint8_t bHps;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t nClockIndex;
    uint8_t reserved1[3];
};
struct KIT_CLASS_CONFIG {
    int32_t Size;
    uint8_t BoardId;
    char szProjectName[128];
    uint8_t bLed;
    uint8_t bHps;
    int8_t nGpioDaughterId[2];
    char szGpioPrefixName[2][128];
    uint8_t nClockIndex;
};
#pragma pack(pop)
static_assert(sizeof(KIT_CONFIG) == 400);
static_assert(sizeof(KIT_CLASS_CONFIG) == 394);
// Gives the offsets of the two head fields in the packed record: BoardId at 4, Size at 0. The
// common head has them at 4 and 0 the other way round.
constexpr TRecordHead kSizeFirst{offsetof(KIT_CLASS_CONFIG, BoardId), offsetof(KIT_CLASS_CONFIG, Size)};

// Adds no text of its own to the exports, and ExportVerilogIP reports success without writing a
// file.
class TConfigKitClass : public TConfigBoardRecord<KIT_CLASS_CONFIG> {
public:
    explicit TConfigKitClass(uint8_t boardId) : TConfigBoardRecord(boardId, kSizeFirst) {}
    std::string ExtraQsfText() override { return {}; }
    std::string ExtraVerilogText() override { return {}; }
    bool ExportVerilogIP(const std::string&, std::string*) override { return true; }
};

// The board id each settings type stands for.
template <class TSettings>
constexpr uint8_t kBoardId = std::is_same_v<TSettings, TConfigKitClass> ? MAINBOARD_FRISANDE : MAINBOARD_JUNIVAR;

template <class TSettings>
class TFormKit : public TBoardPanel<TSettings> {
    using Base = TBoardPanel<TSettings>;

public:
    using Record = typename Base::Record;
    using Base::ButtonDefaultSetting;
    using Base::ButtonExit;
    using Base::ButtonGen;
    using Base::ButtonLoad;
    using Base::ButtonMainBoardSelect;
    using Base::ButtonSave;
    using Base::Config;
    using Base::EditProjectName;
    using Base::m_pSetting;

    forms::TCheckBox* CheckBoxLed = nullptr;
    forms::TCheckBox* CheckBoxHps = nullptr;
    forms::TShape* ShapeLed = nullptr;
    forms::TShape* ShapeHps = nullptr;
    panelkit::TCardSlot Gpio[2];
    forms::TComboBox* ComboBoxClock = nullptr;
    panelkit::TRememberedCombo Clock;
    std::function<bool()> beforeProjectDialog;
    // Starts at -1, which no uint8_t id can equal, so a definition that never ran can be told from
    // one that saw board 0.
    int builtBoardId = -1;  // the id the definition saw last
    // The cards of both headers each time the definition ran.
    std::vector<std::pair<int, int>> builtCards;
    // A batch table of the test's own in place of the panel's.
    std::function<TBatchPlan()> batchPlan;

    // InitPanel must stay last. The hooks dereference the controls made here, and only in this
    // constructor's body do virtual calls reach this class's overrides.
    TFormKit(forms::TForm* owner, const TPanelVariants& variants) : Base(owner, variants, kBoardId<TSettings>) {
        using namespace forms;
        this->SetClientWidth(700);
        this->SetClientHeight(400);
        this->CreateFrameControls();
        auto* image = this->template Create<TPanel>();
        image->SetBounds(0, 0, 300, 300);
        ShapeLed = panelkit::OutlineShape(image, {10, 10, 40, 20});
        ShapeHps = panelkit::OutlineShape(image, {60, 10, 40, 20});
        EditProjectName = this->template Create<TEdit>();
        CheckBoxLed = this->template Create<TCheckBox>();
        CheckBoxLed->SetCaption("LED x 4");
        CheckBoxHps = this->template Create<TCheckBox>();
        CheckBoxHps->SetCaption("HPS");
        // Both boxes share one handler, but only the LED box decides what Clock.Apply gets; a
        // click on HPS applies the unchanged LED state again.
        for (TCheckBox* c : {CheckBoxLed, CheckBoxHps})
            c->OnClick = [this](TControl*) {
                UpdateShapes();
                Clock.Apply(CheckBoxLed->Checked());
            };
        ComboBoxClock = this->template Create<TComboBox>();
        ComboBoxClock->OnChange = [this](TControl*) { Clock.RememberShown(); };
        Clock = panelkit::TRememberedCombo(ComboBoxClock);
        // The slots stand one above the other: header 0 at top 10, header 1 at 10 + 130 = 140.
        for (int j = 0; j < 2; ++j) {
            Gpio[j] =
                panelkit::CreateCardSlot(this, 310, 10 + j * 130, j ? "GPIO 1" : "GPIO 0", "Gpio" + std::to_string(j));
            Gpio[j].combo->OnChange = [this](TControl* s) { PairGpioHeaders(s); };
        }
        this->InitPanel();
    }
    ~TFormKit() override {
        // Runs here and not in a base destructor, because by then the overrides and members of
        // this class would be gone.
        if (this->Variants().savePoint == TSavePoint::Destructor) this->DestructorSavePoint();
    }

    // The combo's entry is looked up in the settings' card list, so the result holds only while
    // the combo shows the list that FillComboBoxes last built.
    uint8_t Card(int j) const { return CardAtEntry(Gpio[j].combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum); }

    void SetDefaults(Record& c) override {
        // Clears reserved bytes and text tails too, so two default records are equal byte for
        // byte. It must come before the fields below are set.
        std::memset(&c, 0, sizeof c);
        c.BoardId = kBoardId<TSettings>;
        c.Size = sizeof c;
        SetFieldText(c.szProjectName, "KIT");
        c.bLed = 1;
        c.nClockIndex = 2;
    }
    // Leaves BoardId, Size and the reserved bytes as the caller passed them; BuildBoard asserts
    // the first two.
    bool ControlsToConfig(Record& c) override {
        SetFieldText(c.szProjectName, EditProjectName->Text());
        c.bLed = CheckBoxLed->Checked();
        c.bHps = CheckBoxHps->Checked();
        for (int j = 0; j < 2; ++j) {
            c.nGpioDaughterId[j] = static_cast<int8_t>(Card(j));
            SetFieldText(c.szGpioPrefixName[j], Gpio[j].prefix->Text());
        }
        // Takes the remembered clock entry, not the index the combo shows at the moment.
        c.nClockIndex = static_cast<uint8_t>(Clock.Remembered());
        return true;
    }
    void ConfigToControls(const Record& c) override {
        EditProjectName->SetText(FieldText(c.szProjectName));
        CheckBoxLed->SetChecked(c.bLed != 0);
        CheckBoxHps->SetChecked(c.bHps != 0);
        for (int j = 0; j < 2; ++j) {
            const int e = FindCardEntry(m_pSetting->m_CardIds, m_pSetting->m_nCardNum, c.nGpioDaughterId[j]);
            // An id that is not in the current list leaves the combo where it was.
            if (e >= 0) Gpio[j].combo->SetItemIndex(e);
            // Must follow the combo's update: entry 0 is no card, so its prefix is shown empty
            // even if the record holds one.
            Gpio[j].prefix->SetText(Gpio[j].combo->ItemIndex() > 0 ? FieldText(c.szGpioPrefixName[j]) : "");
        }
        // Remember comes before Apply, and the LED box was set above, so Apply works with this
        // record's values and not the former ones.
        Clock.Remember(c.nClockIndex);
        Clock.Apply(CheckBoxLed->Checked());
        UpdateShapes();
    }
    void FillComboBoxes() override {
        // The list has to be built first, since both header combos are filled from it.
        m_pSetting->BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_3V3);
        for (auto& g : Gpio) FillCardCombo(g.combo, m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
        ComboBoxClock->ClearItems();
        // The entry's index is what the record stores: the default nClockIndex of 2 is "125", and
        // 0 is "Not Use".
        for (const char* f : {"Not Use", "100", "125", "156.25"}) ComboBoxClock->AddItem(f);
        ComboBoxClock->SetItemIndex(0);
    }
    void UpdateShapes() override {
        ShapeLed->SetVisible(CheckBoxLed->Checked());
        ShapeHps->SetVisible(CheckBoxHps->Checked());
    }
    void PairGpioHeaders(forms::TControl* sender) override {
        // Any sender other than header 0's combo counts as header 1; 1 - h is then the opposite
        // header.
        const int h = sender == Gpio[0].combo ? 0 : 1;
        PairGpioHeaderControls(Gpio[h].combo, Gpio[h].prefix, Gpio[1 - h].combo, Gpio[1 - h].prefix,
                               m_pSetting->m_CardIds, m_pSetting->m_nCardNum);
    }

protected:
    bool BeforeProjectDialog() override { return beforeProjectDialog ? beforeProjectDialog() : true; }
    std::string ReminderText() override { return CheckBoxHps->Checked() ? HpsReminder() : std::string(); }
    TBatchPlan BatchPlan() override {
        // A plan set by the test wins outright, and the stage below is not built.
        if (batchPlan) return batchPlan();
        TBatchStage stage;
        stage.combos = {Gpio[0].combo, Gpio[1].combo};
        stage.prefixEdits = {Gpio[0].prefix, Gpio[1].prefix};
        stage.ids = m_pSetting->m_CardIds;
        stage.count = m_pSetting->m_nCardNum;
        stage.nameFormat = "KIT_GPIO_%s";
        stage.prefixes = {{"G0_", "G1_"}, true};
        return {true, {stage}};
    }
    void BuildBoard(TMainBoard* board, const Record& c) override {
        // Both records are taken before the asserts, so a test can read what arrived even when an
        // assert objects.
        builtBoardId = c.BoardId;
        builtCards.emplace_back(c.nGpioDaughterId[0], c.nGpioDaughterId[1]);
        BOARD_ASSERT("KitPanel", c.BoardId == kBoardId<TSettings>);
        BOARD_ASSERT("KitPanel", c.Size == sizeof(Record));
        board->m_BoardId = c.BoardId;
        static const kit::TDeviceRow kDevice[] = {{"Cyclone V", "5CSEMA5F31C6", "FBGA", 896, 6}};
        kit::SetDevice(board, kDevice, 0);
        if (c.bLed) kit::AddGroup(board, "LED x 4", {{"LED[0..3]", "A1 A2 A3 A4", DIRECTION_OUTPUT, 8}});
        // The first pattern covers 40 positions: 10 + 2 dashes + 16 + 2 dashes + 10. The dashes
        // fall on 11, 12, 29 and 30.
        kit::AddGpioHeaders(board, c.nGpioDaughterId, "1..10:? - - 13..28:? - - 31..40:?", "?*40");
    }
    std::string RecordCardsError(const Record& c) override {
        for (int j = 0; j < 2; ++j) {
            const auto id = static_cast<uint8_t>(c.nGpioDaughterId[j]);
            // Ids of zero or below are passed over. The first header with a card that fits neither
            // connector gives the message; an empty string means no error.
            if (c.nGpioDaughterId[j] > 0 && !CardFits(id, {CONNECTOR_GPIO40, CONNECTOR_GPIO80}))
                return NoPinMapMessage(platform::Format("GPIO_%d", j), id);
        }
        return {};
    }
    std::string AttachCards(TMainBoard* board, const Record& c) override {
        // The strings are held in locals so that the c_str pointers stay valid through the call
        // below.
        const std::string p0 = FieldText(c.szGpioPrefixName[0]), p1 = FieldText(c.szGpioPrefixName[1]);
        return AttachGpioHeaders(board, c.nGpioDaughterId[0], p0.c_str(), c.nGpioDaughterId[1], p1.c_str())
                   ? std::string()
                   : NoPinMapMessage("GPIO", static_cast<uint8_t>(c.nGpioDaughterId[0]));
    }
    bool GenerateFromConfigItself() const override { return std::is_same_v<TSettings, TConfigKitClass>; }
};

}  // namespace kit_panel
