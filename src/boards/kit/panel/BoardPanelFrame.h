#pragma once
// The frame every board panel stands on: default.cfg at construction and at
// the panel's save point, the buttons Save Setting, Load Setting, Exit,
// Default Setting, Select All and Change Main Board, CheckSetting, a board's
// checks before the project dialog, the Generate road with its boxes and
// batch generation. Where panels differ, a TPanelVariants value says how
// (TemplatePanelVariants and SettingsClassPanelVariants give the common
// sets); the record and its file I/O come from the settings object, a
// TConfigBase<T> over the board's record or the board's settings class. A
// board adds its record, controls and rules by overriding the roles
// (SetDefaults, ControlsToConfig, ConfigToControls, FillComboBoxes, ...);
// what several boards share is in boards/kit/panel/PanelKit.h. How to add
// a board: boards/README.md.
//
// A board's constructor creates its controls first (the frame's buttons and
// dialogs among them) and then calls InitPanel(), which runs the frame's
// construction steps: the roles are virtual and cannot be reached earlier.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boards/kit/CardRules.h"
#include "boards/kit/panel/PanelCards.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelHost.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/kit/panel/PanelRecordUses.h"
#include "boards/kit/panel/PanelSlotRows.h"
#include "forms/Dialogs.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/Layout.h"
#include "generate/Quorrel.h"
#include "generate/UnplacedPins.h"
#include "model/MainBoard.h"
#include "platform/FolderTrail.h"
#include "platform/Paths.h"
#include "settings/ConfigBase.h"
#include "settings/SettingsDialogs.h"

namespace platform {
class TStagedFiles;
}

// The points in which panels differ.
enum class TSavePoint { Destructor, CloseHandler, Never };
enum class TButtonUse { Bound, Unbound, Hidden, Absent };
// Where a board's reminder box stands beside the success box.
enum class TReminderPlace { BeforeSuccess, AfterSuccess };

// A board's variants name what it chooses at each point; a table gives
// them by name (.savePoint = TSavePoint::Never), the rest keep these values.
struct TPanelVariants {
    const char* boardFolder;                         // CodeGenerated/<boardFolder>/
    bool bOwnColour = false;                         // the panels' colour 15591915, not the layout's
    TSavePoint savePoint = TSavePoint::Destructor;   // when default.cfg is written
    bool bLoadMessage = false;                       // "Failed to load setting" on a refused load
    bool bSuccessBox = false;                        // the success box after Generate
    TButtonUse defaultSetting = TButtonUse::Absent;  // "Default Setting"
    TButtonUse changeMainBoard = TButtonUse::Bound;  // "Change Main Board"
    bool bBatch = false;                             // the left Control key at Generate runs a batch
    // The prefix checks are the board's PrefixChecks (the rows' by default).
    TReminderPlace reminderPlace = TReminderPlace::BeforeSuccess;
    // The board's checks run after an empty project name too, and the last
    // failing check's message is the one shown.
    bool bAllChecksRun = false;
    bool bWarningReminder = false;  // the reminder is a warning box
    // "Select All": the defaults with every group ticked (settings-class panels).
    TButtonUse selectAll = TButtonUse::Absent;
    // The "Default Setting" button's name (some layouts call it ButtonDefault).
    const char* defaultSettingName = "ButtonDefaultSetting";
};

// Batch generation is one engine over a table: each stage steps its combos
// together over their card list from `firstEntry`, names each project by
// `nameFormat` ("TOVRELLE_GPIO_%s") with the card's short name, and sets its
// prefix edits by the stage's rule. Before a stage, the combos of the stages
// before it return to entry 0; afterwards every combo, every prefix edit and
// the project name show the user's choice again.
struct TBatchPrefixRule {
    // One text per prefix edit of the stage; none: the edits keep the user's text.
    std::vector<const char*> texts;
    // An 80-pin card's step empties the edits instead of setting the texts.
    bool emptyForEightyPin = false;
};
struct TBatchStage {
    std::vector<forms::TComboBox*> combos;
    std::vector<forms::TEdit*> prefixEdits;
    const uint8_t* ids = nullptr;
    int count = 0;
    int firstEntry = 1;
    const char* nameFormat = "";
    TBatchPrefixRule prefixes;
};
struct TBatchPlan {
    bool beep = true;  // a simple beep as the batch starts
    std::vector<TBatchStage> stages;
};
// The project name of one batch step: the format with the card's short
// name, each character a Verilog identifier cannot hold replaced by "_".
std::string BatchProjectName(const char* nameFormat, uint8_t cardId);
// What one batch step writes into its prefix edits: the rule's texts, or
// empty texts for an 80-pin card where the rule says so; none when the
// edits keep the user's text.
std::vector<std::string> BatchStepPrefixes(const TBatchPrefixRule& rule, uint8_t cardId);
// Called when a Generate would ask its question, whether it asks or not:
// its plan is made and an interrupted Generate put right, nothing is held
// or written yet (for a batch: every project planned, before the batch's
// one question). A seam for tools that change the folder at that moment;
// the program sets none. Null ends it.
void SetQuestionMoment(std::function<void()> seam);
// What a batch that stopped part-way tells: the first `written` of its
// `projects` have been generated, the others not.
std::string BatchStoppedText(const std::vector<std::string>& projects, size_t written);

// The variants of the template panels (default.cfg at the close, no load
// message, the success box with reminders after it, their own colour).
TPanelVariants TemplatePanelVariants(const char* boardFolder, TButtonUse changeMainBoard, bool batch);
// The variants of the panels that keep their record in a settings class:
// the template panels' (their colour, default.cfg at the close) with the
// load message, Default Setting bound and the reminders before the success
// box.
TPanelVariants SettingsClassPanelVariants(const char* boardFolder, TButtonUse changeMainBoard, TButtonUse selectAll);

constexpr forms::TColor kPanelColour = 15591915;

// --- Helpers every panel uses ------------------------------------------------
// (the card combos, prefixes and pictures: PanelCards.h)

// The 80-pin rule of two GPIO headers on one header's entry and prefix:
// when this header's card is an 80-pin card the other takes its entry and
// prefix and is locked; otherwise the other is free again, and reset to
// entry 0 with an empty prefix when it still held the 80-pin card.
struct TGpioHeaderState {
    int entry = 0;
    std::string prefix;
    bool enabled = true;
};
void PairGpioHeaderStates(const TGpioHeaderState& self, TGpioHeaderState& other, const uint8_t* ids, int count);
// The same rule on the controls of the two headers.
void PairGpioHeaderControls(forms::TComboBox* thisCombo, forms::TEdit* thisEdit, forms::TComboBox* otherCombo,
                            forms::TEdit* otherEdit, const uint8_t* ids, int count);
// While an 80-pin card spans the pair, the prefix typed into this header's
// edit (the one still open) is the pair's: the locked header's edit takes it
// at once, so the record, the checks and Generate all see the prefix the
// open edit shows, whichever header chose the card. Bound to both edits'
// OnChange; nothing happens while the headers are apart.
void MirrorGpioPairPrefix(forms::TComboBox* thisCombo, forms::TEdit* thisEdit, forms::TComboBox* otherCombo,
                          forms::TEdit* otherEdit, const uint8_t* ids, int count);

// The header whose prefix edit the user types in while an 80-pin card spans
// the pair: GPIO-0 while GPIO-1's edit alone is locked, else GPIO-1 (the
// one a showing that pairs from GPIO-1 leaves open).
int OpenGpioPairHeader(const forms::TEdit* gpio0, const forms::TEdit* gpio1);

// The first half of the GPIO check of two headers, GPIO-0 and GPIO-1, with
// the prefixes as Generate will use them: the prefix of each header with a
// card can start port names. While one 80-pin card spans both, the header
// `openHeader` (whose edit takes the pair's prefix) is checked first, so a
// refusal names the header the user can change. False with `message`.
bool GpioHeaderNameChecks(const uint8_t cardIds[2], const std::string prefixes[2], int openHeader,
                          std::string& message);

// --- The frame ---------------------------------------------------------------

class TBoardPanelBase : public forms::TForm {
public:
    TBoardPanelBase(forms::TForm* owner, const TPanelVariants& variants);
    ~TBoardPanelBase() override;

    // The frame's controls; the board creates and places them.
    forms::TEdit* EditProjectName = nullptr;
    forms::TButton* ButtonSave = nullptr;
    forms::TButton* ButtonLoad = nullptr;
    forms::TButton* ButtonGen = nullptr;
    forms::TButton* ButtonExit = nullptr;
    forms::TButton* ButtonMainBoardSelect = nullptr;
    forms::TButton* ButtonDefaultSetting = nullptr;
    forms::TButton* ButtonButtonDefaultAllSetting = nullptr;  // "Select All"
    // The logos and the board's image (CreateBoardSide).
    forms::TImage* ImageAltera = nullptr;
    forms::TImage* ImageVelmora = nullptr;
    forms::TImage* ImageBoard = nullptr;
    std::unique_ptr<forms::TOpenDialog> OpenDialog;
    std::unique_ptr<forms::TSaveDialog> SaveDialog;

    // The handlers the controls' events run.
    void ButtonSaveClick(forms::TControl* Sender);
    void ButtonLoadClick(forms::TControl* Sender);
    void ButtonExitClick(forms::TControl* Sender);
    void ButtonMainBoardSelectClick(forms::TControl* Sender);
    void ButtonDefaultSettingClick(forms::TControl* Sender);
    void ButtonSelectAllClick(forms::TControl* Sender);
    void ButtonGenClick(forms::TControl* Sender);
    void FormClose(forms::TForm* Sender, forms::TCloseAction& Action);

    // Project name, then the board's prefix checks; shows the failure.
    virtual bool CheckSetting();
    // One project per card of the board's batch plan (left Control held at
    // Generate on the panels that have it); no box of its own. True when
    // every project of the batch was written.
    bool BatchGenerate();
    // The model of one request from the controls: the board's definition and
    // its cards; "" on success, else what failed (nothing shown).
    virtual std::string BuildModel(TMainBoard* board) = 0;
    // The board the panel generates for, whose controllers share the
    // project's name space.
    virtual uint8_t GeneratedBoardId() const = 0;
    virtual void ShowCardPictures() {}
    virtual void UpdateShapes() {}
    virtual void PairGpioHeaders(forms::TControl* Sender) { (void)Sender; }
    // Both GPIO headers on GPIO Default without prefixes: their pins are
    // named GPIO_0[..] and GPIO_1[..] and the prefix check is not needed.
    virtual bool IsDefaultGpioSetting() const { return false; }

    const TPanelVariants& Variants() const { return m_Variants; }
    TPanelHost* Host() { return FindPanelHost(this); }
    // Whether the last press of Generate wrote its project (a batch: all of them).
    bool LastGenerateSucceeded() const { return m_bLastGenerate; }

protected:
    // Creates the frame's buttons and dialogs with their captions; the
    // board places them.
    void CreateFrameControls();
    // Load, Save and Generate captioned without the dots of the frame's
    // captions: "Load Setting", "Save Setting", "Generate".
    void CaptionButtonsWithoutDots();
    // The panel's name, caption, client size, border (none unless the panel
    // keeps one) and the panels' font, then the frame's controls. A panel
    // whose height follows its controls gives 0 and sets it once they stand.
    void CreatePanelForm(const char* name, const char* caption, int clientWidth, int clientHeight,
                         forms::TBorderStyle border = forms::TBorderStyle::None);
    // The logos at the top left as `logos` says, from (x, 8) and `gap`
    // apart: ImageAltera and ImageVelmora.
    void CreatePanelLogos(panelkit::TBoardSide::TLogos logos, int x, int gap);
    // The buttons in two rows of 30 from (x, y), `rowGap` apart: Default
    // Setting, Load and Save above Change Main Board, Generate and Exit.
    void LayOutButtons(int x, int y, std::vector<int> columns, int rowGap);
    // Buttons (or any controls) in rows of 30 from (x, y), in `columns`
    // `columnGap` apart, the rows `rowGap` apart.
    void LayOutButtonRows(int x, int y, std::vector<int> columns, int rowGap,
                          std::initializer_list<std::initializer_list<forms::TLayout::Cell>> rows, int columnGap = 8);
    // The logos and the board picture as `side` says: ImageAltera and
    // ImageVelmora (those it shows), ImageBoard; returns the picture's panel,
    // name label (null without a name) and image.
    panelkit::TBoardPicture CreateBoardSide(const panelkit::TBoardSide& side);
    // The board's checks after the project name; false with `message`.
    virtual bool PrefixChecks(std::string& message) {
        (void)message;
        return true;
    }
    // The board's checks and questions between CheckSetting and the project
    // dialog (oscillator warnings, Yes/No questions); false ends the request.
    virtual bool BeforeProjectDialog() { return true; }
    // Information shown after a successful Generate, next to the success box.
    virtual std::string ReminderText() { return {}; }
    // Boxes of the board's own right after the success box, before the
    // reminder of the AfterSuccess place (a warning that is no reminder).
    virtual void AfterSuccessBox() {}
    // The combos and names a batch steps through (panels with batch generation).
    virtual TBatchPlan BatchPlan() { return {}; }
    // The picture of a card in one of the panel's images.
    void ShowCard(forms::TImage* image, uint8_t cardId) { ShowCardPicture(this, image, cardId); }
    // What the board does at its close after default.cfg is written.
    virtual void CloseCleanUp() {}

    // The record-typed halves, supplied by TBoardPanel<T>.
    virtual void ControlsToRecord() = 0;
    virtual void RecordToControls() = 0;
    virtual void DefaultsToRecord() = 0;
    virtual void SelectAllToRecord() = 0;
    virtual bool LoadRecordWithDialog() = 0;
    virtual bool SaveRecordWithDialog() = 0;
    virtual void SaveDefaultRecord() = 0;

    // The save point of the destructor variant: a board of that variant
    // calls it first thing in its destructor, while its controls live.
    void DestructorSavePoint();

private:
    void BindFrameHandlers();
    void ShowGenerateResult(const std::string& path, const TUnplacedPins& unplaced);
    // The .qpf of the batch step's project `name` in the batch's folder `base`.
    static std::string BatchProjectFile(const std::string& base, const std::string& name);
    // Sets the controls to each project of the batch in turn and gives
    // `step` its .qpf, in a folder of its own below `base` (made by the
    // project's commit, not here); false when a step failed or a project's
    // folder is a link (told in the exception box).
    bool ForEachBatchProject(const TBatchPlan& plan, const std::string& base,
                             const std::function<bool(const std::string& qpf)>& step);
    // The model from the controls; null, told in a box, when refused.
    std::unique_ptr<TMainBoard> BuildBoard();
    // Puts right an interrupted Generate in the project's folder, then makes
    // the plan of the project (nothing is written); false when either fails.
    // `unplaced` gets the project's pins that have no FPGA location.
    // `folder`: whose a missing project folder is to make.
    bool PlanProject(const std::string& path, platform::TStagedFiles& plan, std::string* failure,
                     TUnplacedPins* unplaced = nullptr, TProjectFolder folder = TProjectFolder::Existing);
    const TPanelVariants m_Variants;
    bool m_bLastGenerate = false;
};

// The frame on one settings object type: TConfigBase<T> or a settings class
// (TConfigBoardRecord<R>); its record type, head and file I/O come from it.
template <class TSettings>
class TBoardPanel : public TBoardPanelBase {
public:
    using Record = typename TSettings::Record;

    template <class... Args>
    TBoardPanel(forms::TForm* owner, const TPanelVariants& variants, Args&&... settingsArgs)
        : TBoardPanelBase(owner, variants),
          m_pSetting(std::make_unique<TSettings>(std::forward<Args>(settingsArgs)...)) {}

    // The first settings object: the record that is loaded, saved, shown and
    // generated, and the folder of the settings-file dialogs.
    std::unique_ptr<TSettings> m_pSetting;
    Record& Config() { return m_pSetting->m_Config; }
    uint8_t GeneratedBoardId() const override { return m_pSetting->BoardId(); }

    // The default roles run the panel's rows (UseRows): its project row, its
    // flag rows and its card slots, in the record's part the controls show
    // (RowsOffset), and the board type, PLL and GPIO pair where the panel
    // has them. A panel overrides one only for a rule of its own, and calls
    // the default first.
    virtual void SetDefaults(Record& config) {
        std::memset(&config, 0, sizeof config);
        if (m_Project.headInDefaults) WriteHead(config);
        unsigned char* rows = RowsOf(config);
        panelkit::WriteTextField(rows, m_Project.field, m_Project.initial);
        for (const TFlagUse& f : m_Flags)
            panelkit::WriteNumberField(rows, f.flag, f.initial == panelkit::TFlagDefault::On ? 1 : 0);
        for (const panelkit::TSlotUse& s : m_Slots)
            if (s.voltagePort) panelkit::WriteNumberField(rows, s.facts.voltage, HSMC_VOLTAGE_DEFAULT);
        if (m_Pll.combos) m_Pll.Defaults(&config);
    }
    virtual bool ControlsToConfig(Record& config) {
        WriteHead(config);
        if (m_BoardType.combo) m_BoardType.ToRecord(&config);
        unsigned char* rows = RowsOf(config);
        panelkit::WriteTextField(rows, m_Project.field, EditProjectName->Text());
        for (const TFlagUse& f : m_Flags) panelkit::WriteNumberField(rows, f.flag, f.box->Checked() ? 1 : 0);
        // The entries the user chose, shown or waiting behind an unticked box.
        if (m_Pll.combos) m_Pll.ToRecord(&config);
        for (const panelkit::TSlotUse& s : m_Slots) s.ToRecord(rows);
        if (m_Gpio.headers) m_Gpio.ToRecord(&config);
        return true;
    }
    virtual void ConfigToControls(const Record& config) {
        // Before the flags: a PLL box that changes shows these entries.
        if (m_Pll.combos) m_Pll.FromRecord(&config);
        if (m_BoardType.combo) m_BoardType.FromRecord(&config);
        const unsigned char* rows = RowsOf(config);
        EditProjectName->SetText(panelkit::ReadTextField(rows, m_Project.field));
        for (const TFlagUse& f : m_Flags) f.box->SetChecked(panelkit::ReadNumberField(rows, f.flag) != 0);
        for (const panelkit::TSlotUse& s : m_Slots) s.FromRecord(rows);
        if (m_Gpio.headers) m_Gpio.FromRecord(&config);
        ShowCardPictures();
        UpdateShapes();
        if (m_Pll.combos) m_Pll.Apply();
    }
    // Each slot's combo shows its card list; the settings object keeps the
    // first slot's list, or the GPIO headers' where no slot has one, which
    // tests and batch plans read.
    virtual void FillComboBoxes() {
        if (m_BoardType.combo) m_BoardType.Fill();
        for (panelkit::TSlotUse& s : m_Slots) s.Fill();
        bool kept = false;
        for (size_t k = 0; k < m_Slots.size() && !kept; ++k)
            if (!m_Slots[k].voltagePort) {
                KeepCardList(*m_pSetting, k);
                kept = true;
            }
        if (m_Gpio.headers) m_Gpio.Fill();
        if (m_Gpio.headers && !kept) KeepCardList(*m_pSetting, m_Gpio.ids);
        if (m_Pll.combos) m_Pll.combos->Fill();
    }
    // A taken slot's picture stands as TSlotWhileTaken says.
    void ShowCardPictures() override {
        for (const panelkit::TSlotUse& s : m_Slots)
            if (s.picture && s.ShowsPicture()) ShowCard(s.picture, s.PictureCard());
        if (m_Gpio.headers) m_Gpio.headers->ShowPictures(this);
    }
    // A flag row's outlines show while its box is ticked, a slot's (and a
    // GPIO header's) while a card is chosen.
    void UpdateShapes() override {
        for (const TFlagUse& f : m_Flags)
            for (forms::TShape* shape : f.shapes) shape->SetVisible(f.box->Checked());
        for (const panelkit::TSlotUse& s : m_Slots) s.ShowOutlines();
        if (m_Gpio.headers) m_Gpio.headers->ShowOutlines(m_Gpio.outlines);
    }
    void PairGpioHeaders(forms::TControl* Sender) override {
        if (m_Gpio.headers) m_Gpio.headers->Pair(m_Gpio.headers->HeaderOf(Sender));
    }
    // The handlers of a flag box, of a slot's combo, of a GPIO header's combo
    // and of the board-type combo. A box whose flag gives a connector to
    // another use shows that on the slot and its picture; a board type reads
    // the record from the controls and shows it again.
    void FlagClicked(const forms::TControl* box = nullptr) {
        bool takes = false;
        for (const TFlagUse& f : m_Flags)
            for (const panelkit::TSlotUse& s : m_Slots)
                if (f.box == box && TakenBy(s, f)) {
                    s.ShowTaken();
                    takes = true;
                }
        if (takes) ShowCardPictures();
        UpdateShapes();
        if (m_Pll.combos) m_Pll.Apply();
    }
    void SlotChosen() {
        ShowCardPictures();
        UpdateShapes();
    }
    void GpioHeaderChosen(forms::TControl* Sender) {
        PairGpioHeaders(Sender);
        SlotChosen();
    }
    void BoardTypeChosen() {
        ControlsToConfig(Config());
        ConfigToControls(Config());
    }
    // A voltage port's voltage: its card list; the card picture keeps the
    // previous card until the card combo changes.
    void VoltageChosen(THsmcVoltagePort& port) {
        port.VoltageChanged();
        UpdateShapes();
    }
    // The record of "Select All": the board's defaults with every group that
    // has a check box ticked and the board's choice on its clock-chip combos.
    virtual void SelectAll(Record& config) { SetDefaults(config); }

    std::string BuildModel(TMainBoard* board) override {
        Record local;
        Record& record = GenerateFromConfigItself() ? Config() : local;
        if (&record == &local) local = Config();
        ControlsToConfig(record);
        // The definition asserts both; a file of another board can carry others.
        WriteHead(record);
        ApplyDefaultPrefixes(record);
        const std::string unfit = RecordCardsError(record);
        if (!unfit.empty()) return unfit;
        BuildBoard(board, record);
        return AttachCards(board, record);
    }

protected:
    // The frame's construction, steps 2 to 10; the board's constructor calls
    // it once its controls exist.
    void InitPanel() {
        m_pSetting->m_LastDir.clear();
        if (Variants().bOwnColour) SetColor(kPanelColour);
        if (EditProjectName) {
            EditProjectName->SetName("EditProjectName");
            EditProjectName->SetMaxLength(127);
        }
        BeforeFillComboBoxes();
        FillComboBoxes();
        m_pSetting->m_LastDir = platform::ExeFolder();
        const bool loaded = Variants().savePoint != TSavePoint::Never && m_pSetting->LoadDefault();
        if (loaded)
            RecordLoaded(Config());
        else
            SetDefaults(Config());
        ConfigToControls(Config());
        AfterConfigToControls();
    }
    virtual void BeforeFillComboBoxes() {}
    virtual void AfterConfigToControls() {}
    // A record just read from default.cfg or a settings file, before the
    // controls show it: the board's rules on what a file may hold that no
    // control sets.
    virtual void RecordLoaded(Record& record) { (void)record; }
    // Where the rows' fields begin in the record: at its start, or on a
    // record of like blocks of which the controls show one (a board's FPGA
    // nodes) at the block shown.
    virtual std::size_t RowsOffset() const { return 0; }

    // Build<Board>Board on the fresh model.
    virtual void BuildBoard(TMainBoard* board, const Record& record) = 0;
    // "" when every card the record puts on a connector fits it (CardFits),
    // else NoPinMapMessage of the first that does not.
    virtual std::string RecordCardsError(const Record& record) {
        for (const panelkit::TSlotUse& s : m_Slots) {
            const std::string e = panelkit::SlotRecordError(RowsOf(record), s.facts);
            if (!e.empty()) return e;
        }
        return m_Gpio.headers ? m_Gpio.CardsError(&record) : std::string();
    }
    // The card-attach steps; "" on success, else the message of the failure.
    virtual std::string AttachCards(TMainBoard* board, const Record& record) {
        for (const panelkit::TSlotUse& s : m_Slots) {
            const std::string e = panelkit::AttachSlotCard(board, s.facts, RowsOf(record));
            if (!e.empty()) return e;
        }
        for (const panelkit::TSlotUse& s : m_Slots) panelkit::AttachSlotSocket(board, s.facts, RowsOf(record));
        return m_Gpio.headers ? m_Gpio.Attach(board, &record) : std::string();
    }
    // The GPIO pair's checks first, then the slots'.
    bool PrefixChecks(std::string& message) override {
        const bool allRun = Variants().bAllChecksRun;
        bool gpioOk = true;
        if (m_Gpio.headers) {
            std::string gpio;
            gpioOk = GpioPrefixChecks(gpio);
            if (!gpioOk) message = gpio;
            if (!gpioOk && !allRun) return false;
        }
        const bool slotsOk = panelkit::SlotPrefixChecks(m_Slots, allRun, message);
        return gpioOk && slotsOk;
    }
    // The GPIO headers' checks on the prefixes Generate will use: those of
    // the record the controls give, with the board's default prefixes.
    bool GpioPrefixChecks(std::string& message) {
        Record record = Config();
        ControlsToConfig(record);
        ApplyDefaultPrefixes(record);
        return m_Gpio.CheckPrefixes(&record, message);
    }

    // The panel's rows, once its controls exist (before InitPanel). The
    // flag rows name fields of the record, or of the block RowsOffset
    // places, as the project row and the slot rows do.
    template <class Panel, class Rows, std::size_t NF, std::size_t NS>
    void UseRows(Panel& self, const panelkit::TProjectRow& project, const panelkit::TFlagRow<Panel, Rows> (&flags)[NF],
                 const panelkit::TSlotRow<Panel> (&slotRows)[NS]) {
        UseRows(self, project, flags);
        for (const panelkit::TSlotRow<Panel>& row : slotRows) {
            panelkit::TSlotUse use{
                self.*row.combo, self.*row.prefix, row.picture ? self.*row.picture : nullptr, {}, row.facts, {},
                nullptr};
            for (forms::TShape* Panel::*shape : row.outlines)
                if (shape) use.outlines.push_back(self.*shape);
            AddSlot(std::move(use));
        }
    }
    template <class Panel, class Rows, std::size_t NF>
    void UseRows(Panel& self, const panelkit::TProjectRow& project,
                 const panelkit::TFlagRow<Panel, Rows> (&flags)[NF]) {
        m_Project = project;
        for (const auto& row : flags) UseFlag(self, row.box, row.flag.Field(), row.initial, row.shapes);
    }
    // The same on a family panel whose boxes and outlines a board table
    // made (PanelFlagBoxes.h), kept in row order.
    void UseRows(const panelkit::TProjectRow& project, const panelkit::TFlagTable& table,
                 const std::vector<panelkit::TTableFlag<Record>>& flags) {
        m_Project = project;
        for (std::size_t k = 0; k < flags.size(); ++k)
            m_Flags.push_back({table.boxes[k], flags[k].flag.Field(),
                               flags[k].ticked ? panelkit::TFlagDefault::On : panelkit::TFlagDefault::Off,
                               table.shapes[k]});
    }
    // A combo over fixed entries (the board type) whose entry a record byte keeps.
    void UseBoardTypes(forms::TComboBox* combo, uint8_t Record::*field, std::vector<const char*> entries) {
        m_BoardType = {combo, panelkit::FieldOf(field), std::move(entries)};
    }
    // The programmable PLL's combos, in use while `box` is ticked, each at
    // entry `initial` in the defaults.
    void UsePll(panelkit::TPllCombos& combos, uint8_t (Record::*entries)[3], forms::TCheckBox* box, uint8_t initial) {
        m_Pll = {&combos, panelkit::FieldOf(entries), box, initial};
    }
    // Two GPIO headers with their 80-pin pair: the record's card ids and
    // prefixes, each header's outline, how a shown record pairs them; on a
    // board without the pair (not `eightyPinPair`) both offer the 40-pin
    // cards alone.
    void UseGpioPair(panelkit::TGpioHeaders& headers, int8_t (Record::*cards)[2], char (Record::*prefixes)[2][128],
                     forms::TShape* const (&outlines)[2], panelkit::TGpioPairing pairing, bool eightyPinPair = true) {
        m_Gpio.headers = &headers;
        m_Gpio.eightyPinPair = eightyPinPair;
        m_Gpio.cards = panelkit::FieldOf(cards);
        m_Gpio.prefixes = panelkit::FieldOf(prefixes);
        m_Gpio.outlines[0] = outlines[0];
        m_Gpio.outlines[1] = outlines[1];
        m_Gpio.pairing = pairing;
    }
    // A slot whose controls sit in arrays, which a row cannot point into;
    // `taken` tells whether the controls give the connector to the use that
    // the facts' takenBy flag names (none: that flag's box among the flag rows).
    void UseSlot(forms::TComboBox* combo, forms::TEdit* prefix, forms::TImage* picture,
                 std::vector<forms::TShape*> outlines, const panelkit::TSlotFacts& facts,
                 std::function<bool()> taken = {}) {
        AddSlot({combo, prefix, picture, std::move(outlines), facts, {}, nullptr, std::move(taken)});
    }
    // An HSMC port whose IO voltage the user picks, as a slot.
    void UseVoltagePort(THsmcVoltagePort& port, std::vector<forms::TShape*> outlines,
                        const panelkit::TSlotFacts& facts) {
        AddSlot({port.slot.combo, port.slot.prefix, port.slot.picture, std::move(outlines), facts, {}, &port});
    }
    const std::vector<panelkit::TSlotUse>& Slots() const { return m_Slots; }
    // A settings object keeps the card list slot `slot`'s combo shows (once
    // filled), for tests and batch plans to read.
    void KeepCardList(TSettings& settings, size_t slot) const { KeepCardList(settings, m_Slots[slot].ids); }
    static void KeepCardList(TSettings& settings, const std::vector<uint8_t>& ids) {
        const std::size_t count = std::min(ids.size(), std::size(settings.m_CardIds));
        std::copy_n(ids.begin(), count, settings.m_CardIds);
        settings.m_nCardNum = static_cast<int32_t>(count);
    }
    // Replaces empty prefixes by the board's literal for the cards it names
    // (a slot's default prefix for its HSMC Default cards), in the
    // generation's copy only.
    virtual void ApplyDefaultPrefixes(Record& record) {
        for (const panelkit::TSlotUse& s : m_Slots) panelkit::ApplySlotDefaultPrefix(RowsOf(record), s);
    }
    // Some boards generate from m_Config itself rather than from a copy.
    virtual bool GenerateFromConfigItself() const { return false; }

    void ControlsToRecord() override { ControlsToConfig(Config()); }
    void RecordToControls() override { ConfigToControls(Config()); }
    void DefaultsToRecord() override { SetDefaults(Config()); }
    void SelectAllToRecord() override { SelectAll(Config()); }
    bool LoadRecordWithDialog() override {
        if (!LoadWithDialog(*m_pSetting, OpenDialog.get())) return false;
        RecordLoaded(Config());
        return true;
    }
    bool SaveRecordWithDialog() override { return SaveWithDialog(*m_pSetting, SaveDialog.get()); }
    void SaveDefaultRecord() override { m_pSetting->SaveDefault(); }

private:
    struct TFlagUse {
        forms::TCheckBox* box;
        panelkit::TRecordField flag;  // one byte
        panelkit::TFlagDefault initial;
        std::vector<forms::TShape*> shapes;
    };
    unsigned char* RowsOf(Record& record) const { return reinterpret_cast<unsigned char*>(&record) + RowsOffset(); }
    const unsigned char* RowsOf(const Record& record) const {
        return reinterpret_cast<const unsigned char*>(&record) + RowsOffset();
    }
    template <class Panel>
    void UseFlag(Panel& self, forms::TCheckBox* Panel::*box, panelkit::TRecordField flag,
                 panelkit::TFlagDefault initial, forms::TShape* Panel::*const (&shapes)[3]) {
        TFlagUse use{self.*box, flag, initial, {}};
        for (forms::TShape* Panel::*shape : shapes)
            if (shape) use.shapes.push_back(self.*shape);
        m_Flags.push_back(std::move(use));
    }
    // The board's id and the record's size where the settings object's head puts them.
    void WriteHead(Record& record) const {
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        const TRecordHead head = m_pSetting->Head();
        bytes[head.boardIdOffset] = m_pSetting->BoardId();
        const int32_t size = sizeof(Record);
        std::memcpy(bytes + head.sizeOffset, &size, sizeof size);
    }
    static bool TakenBy(const panelkit::TSlotUse& slot, const TFlagUse& flag) {
        return slot.facts.takenBy.width && slot.facts.takenBy.offset == flag.flag.offset;
    }
    // A slot that a flag takes, with nothing else to tell, follows that
    // flag's box (the flag rows come first).
    void AddSlot(panelkit::TSlotUse use) {
        if (use.facts.takenBy.width && !use.taken) {
            for (const TFlagUse& f : m_Flags)
                if (TakenBy(use, f)) use.taken = [box = f.box] { return box->Checked(); };
            panelkit::RequireTakenControls(use);
        }
        m_Slots.push_back(std::move(use));
    }
    panelkit::TProjectRow m_Project;
    std::vector<TFlagUse> m_Flags;
    std::vector<panelkit::TSlotUse> m_Slots;
    panelkit::TChoiceUse m_BoardType;
    panelkit::TPllUse m_Pll;
    panelkit::TGpioPairUse m_Gpio;
};
