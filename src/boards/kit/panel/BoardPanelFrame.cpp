/*
 * Drives the buttons that board panels share, from reading the controls to writing a project.
 * Settings travel between controls and record, and a save or load works on the record. For
 * Generate, BuildModel fills a board, PlanProject turns it into a staged plan, and Commit puts the
 * plan in place after the user has agreed to replace files. A batch sets the controls for one
 * project after another and runs the same steps, with one question for all. CreateFrameControls
 * must run before the buttons are laid out or captioned.
 */
#include "boards/kit/panel/BoardPanelFrame.h"

#include <cctype>

#include "boards/kit/panel/ProjectDialog.h"
#include "forms/Layout.h"
#include "generate/ProjectName.h"
#include "model/DaughterBoard.h"
#include "model/PinParsing.h"
#include "platform/CommitWords.h"
#include "platform/Files.h"
#include "platform/FolderTrail.h"
#include "platform/Messages.h"
#include "platform/StagedFiles.h"
#include "platform/Text.h"

using platform::Format;

namespace {

// Settings files and the models built from them are outside data: whatever
// a step of a user's action throws on them is shown in the exception box,
// in the window and headless alike, and the step counts as failed.
template <class Step>
bool Reported(Step&& step) {
    // A throw comes back as false, the same as a step that failed by itself, so callers need one
    // failure path. Variables the step captured keep what it had set before the throw.
    try {
        return step();
    } catch (const std::exception& e) {
        platform::ShowException(e.what());
    } catch (...) {
        platform::ShowException("Unknown error.");
    }
    return false;
}

// The one place the callback is kept, made on first use; AtQuestion does nothing while it is
// empty.
std::function<void()>& QuestionMoment() {
    static std::function<void()> seam;
    return seam;
}

// A single Generate calls this before it reads which targets exist; a batch calls it after it has
// listed them.
void AtQuestion() {
    if (QuestionMoment()) QuestionMoment()();
}

void ShowUnplacedPinsWarning(const std::string& warning) {
    if (!warning.empty()) forms::WarningBox(warning);
}

// The range test comes first, so an entry of -1 or one past the list means no 80-pin card and ids
// is not read outside its count.
bool IsGpio80Entry(int entry, const uint8_t* ids, int count) {
    return entry >= 0 && entry < count && DaughterConnectorType(ids[entry]) == CONNECTOR_GPIO80;
}

}  // namespace

// Keeps the two headers consistent after `self` changed. Say entry 5 is an 80-pin card: choosing
// it with prefix "A_" gives the other header entry 5 and "A_" and disables it. Choosing the 40-pin
// entry 2 next enables the other header again and sets it to entry 0 without a prefix.
void PairGpioHeaderStates(const TGpioHeaderState& self, TGpioHeaderState& other, const uint8_t* ids, int count) {
    if (IsGpio80Entry(self.entry, ids, count)) {
        other.entry = self.entry;
        other.prefix = self.prefix;
        other.enabled = false;
        return;
    }
    other.enabled = true;
    // One header cannot hold the 80-pin card alone, so the copy left from the pairing goes. A
    // 40-pin choice on the other header stays, with its prefix.
    if (IsGpio80Entry(other.entry, ids, count)) {
        other.entry = 0;
        other.prefix.clear();
    }
}

// Lets PairGpioHeaderStates decide on copies and writes back the other header's controls only. The
// `true` given for `other` is a placeholder, since both paths there set enabled.
void PairGpioHeaderControls(forms::TComboBox* thisCombo, forms::TEdit* thisEdit, forms::TComboBox* otherCombo,
                            forms::TEdit* otherEdit, const uint8_t* ids, int count) {
    const TGpioHeaderState self{thisCombo->ItemIndex(), thisEdit->Text(), true};
    TGpioHeaderState other{otherCombo->ItemIndex(), otherEdit->Text(), true};
    PairGpioHeaderStates(self, other, ids, count);
    otherCombo->SetItemIndex(other.entry);
    otherEdit->SetText(other.prefix);
    otherCombo->SetEnabled(other.enabled);
    otherEdit->SetEnabled(other.enabled);
}

// Carries prefix typing across while one 80-pin card spans both headers. The disabled edit and the
// equal entries are the signs of that; without them, typing on one 40-pin header would overwrite
// the prefix of the other.
void MirrorGpioPairPrefix(forms::TComboBox* thisCombo, forms::TEdit* thisEdit, forms::TComboBox* otherCombo,
                          forms::TEdit* otherEdit, const uint8_t* ids, int count) {
    const bool spanned = !otherEdit->Enabled() && otherCombo->ItemIndex() == thisCombo->ItemIndex() &&
                         IsGpio80Entry(thisCombo->ItemIndex(), ids, count);
    if (spanned) otherEdit->SetText(thisEdit->Text());
}

// The header whose edit is still enabled is the one the user can type in. With both enabled the
// result is 1, which GpioHeaderNameChecks ignores unless one 80-pin card spans the pair.
int OpenGpioPairHeader(const forms::TEdit* gpio0, const forms::TEdit* gpio1) {
    return gpio0->Enabled() && !gpio1->Enabled() ? 0 : 1;
}

// Stops at the first header whose prefix is refused and leaves the reason in `message`. A header
// with card id 0 is not checked.
bool GpioHeaderNameChecks(const uint8_t cardIds[2], const std::string prefixes[2], int openHeader,
                          std::string& message) {
    const bool spanned = cardIds[0] == cardIds[1] && DaughterConnectorType(cardIds[0]) == CONNECTOR_GPIO80;
    // On a spanned pair both prefixes are normally equal, so the open header is checked first and
    // the message names the one the user can edit: openHeader 1 gives the order 1, 0.
    const int first = spanned ? openHeader : 0;
    for (const int j : {first, 1 - first})
        if (cardIds[j] > 0 && !(message = PrefixNameError(Format("GPIO-%d", j), prefixes[j])).empty()) return false;
    return true;
}

void SetQuestionMoment(std::function<void()> seam) { QuestionMoment() = std::move(seam); }

// Makes a name fit for both a folder and a project: with the format "Demo_%s", a short name "A-B
// 1" gives "Demo_A_B_1". The format must hold exactly one %s.
std::string BatchProjectName(const char* nameFormat, uint8_t cardId) {
    std::string shortName = DaughterShortName(cardId);
    for (char& c : shortName)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) c = '_';
    return Format(nameFormat, shortName.c_str());
}

// The first `written` names must be the finished projects. For A, B, C with one written it says "1
// of its 3 projects has been generated (A); 2 have not (B and C)."
std::string BatchStoppedText(const std::vector<std::string>& projects, size_t written) {
    auto names = [&](size_t from, size_t to) {
        std::string out;
        for (size_t i = from; i < to; ++i) out += (i == from ? "" : i + 1 == to ? " and " : ", ") + projects[i];
        return out;
    };
    const size_t left = projects.size() - written;
    return Format("The batch stopped part-way: %zu of its %zu projects %s been generated (%s); %zu %s not (%s).",
                  written, projects.size(), written == 1 ? "has" : "have", names(0, written).c_str(), left,
                  left == 1 ? "has" : "have", names(written, projects.size()).c_str());
}

// Returns one text per entry of the rule even when they are blank. A shorter list would leave the
// previous card's prefix standing in the edits, because ForEachBatchProject sets only as many as
// it is given.
std::vector<std::string> BatchStepPrefixes(const TBatchPrefixRule& rule, uint8_t cardId) {
    const bool empty = rule.emptyForEightyPin && DaughterConnectorType(cardId) == CONNECTOR_GPIO80;
    std::vector<std::string> texts;
    for (const char* t : rule.texts) texts.push_back(empty ? "" : t);
    return texts;
}

// The base profile: saving happens in FormClose, there is no Default Setting button, and reminders
// follow the success box. SettingsClassPanelVariants starts from it, so a change here reaches
// those panels too.
TPanelVariants TemplatePanelVariants(const char* boardFolder, TButtonUse changeMainBoard, bool batch) {
    TPanelVariants v{boardFolder};
    v.bOwnColour = true;
    v.savePoint = TSavePoint::CloseHandler;
    v.bLoadMessage = false;
    v.bSuccessBox = true;
    v.defaultSetting = TButtonUse::Absent;
    v.changeMainBoard = changeMainBoard;
    v.bBatch = batch;
    v.reminderPlace = TReminderPlace::AfterSuccess;
    return v;
}

// Differs from the template profile in its load error box, a working Default Setting button and
// reminders before the success box. Batch is off, so the left Ctrl key has no effect on Generate.
TPanelVariants SettingsClassPanelVariants(const char* boardFolder, TButtonUse changeMainBoard, TButtonUse selectAll) {
    TPanelVariants v = TemplatePanelVariants(boardFolder, changeMainBoard, false);
    v.bLoadMessage = true;
    v.defaultSetting = TButtonUse::Bound;
    v.reminderPlace = TReminderPlace::BeforeSuccess;
    v.selectAll = selectAll;
    return v;
}

// --- TBoardPanelBase -----------------------------------------------------------

TBoardPanelBase::TBoardPanelBase(forms::TForm* owner, const TPanelVariants& variants)
    : TForm(owner), m_Variants(variants) {}

TBoardPanelBase::~TBoardPanelBase() = default;

// A button whose use is Absent is not created, so later code must test the optional pointers. The
// handlers are bound last because binding goes through the pointers set here.
void TBoardPanelBase::CreateFrameControls() {
    using forms::TButton;
    auto button = [this](const char* name, const char* caption) {
        auto* b = Create<TButton>();
        b->SetName(name);
        b->SetCaption(caption);
        b->SetCursor(forms::TCursor::HandPoint);
        return b;
    };
    if (m_Variants.defaultSetting != TButtonUse::Absent)
        ButtonDefaultSetting = button(m_Variants.defaultSettingName, "Default Setting");
    if (m_Variants.selectAll != TButtonUse::Absent)
        ButtonButtonDefaultAllSetting = button("ButtonButtonDefaultAllSetting", "Select All");
    ButtonLoad = button("ButtonLoad", "Load Setting...");
    ButtonSave = button("ButtonSave", "Save Setting...");
    ButtonGen = button("ButtonGen", "Generate...");
    ButtonExit = button("ButtonExit", "Exit");
    if (m_Variants.changeMainBoard != TButtonUse::Absent)
        ButtonMainBoardSelect = button("ButtonMainBoardSelect", "Change Main Board");
    OpenDialog = std::make_unique<forms::TOpenDialog>();
    SaveDialog = std::make_unique<forms::TSaveDialog>();
    BindFrameHandlers();
}

void TBoardPanelBase::CaptionButtonsWithoutDots() {
    ButtonLoad->SetCaption("Load Setting");
    ButtonSave->SetCaption("Save Setting");
    ButtonGen->SetCaption("Generate");
}

void TBoardPanelBase::CreatePanelForm(const char* name, const char* caption, int clientWidth, int clientHeight,
                                      forms::TBorderStyle border) {
    panelkit::SetUpForm(this, {name, caption, clientWidth, clientHeight, border});
    CreateFrameControls();
}

// The cells take the pointers as they are at this call, so the buttons must exist by now; the
// default and main board buttons may be absent.
void TBoardPanelBase::LayOutButtons(int x, int y, std::vector<int> columns, int rowGap) {
    LayOutButtonRows(x, y, std::move(columns), rowGap,
                     {{ButtonDefaultSetting, ButtonLoad, ButtonSave}, {ButtonMainBoardSelect, ButtonGen, ButtonExit}});
}

void TBoardPanelBase::LayOutButtonRows(int x, int y, std::vector<int> columns, int rowGap,
                                       std::initializer_list<std::initializer_list<forms::TLayout::Cell>> rows,
                                       int columnGap) {
    forms::TLayout lay(this, x, y);
    lay.Columns(std::move(columns), columnGap).RowHeight(30).RowGap(rowGap);
    for (const auto& row : rows) lay.Row(row);
}

void TBoardPanelBase::CreatePanelLogos(panelkit::TBoardSide::TLogos logos, int x, int gap) {
    using TLogos = panelkit::TBoardSide::TLogos;
    // ChipHidden still creates the chip logo, so ImageAltera is set as with Both, then hides it
    // and moves the maker's logo to x, where the pair began. MakerOnly leaves ImageAltera unset.
    if (logos == TLogos::Both || logos == TLogos::ChipHidden) {
        const panelkit::TLogos both = panelkit::CreateLogos(this, x, 8, gap);
        ImageAltera = both.chip;
        ImageVelmora = both.maker;
        if (logos == TLogos::ChipHidden) {
            ImageAltera->Hide();
            ImageVelmora->SetLeft(x);
        }
    } else if (logos == TLogos::MakerOnly) {
        ImageVelmora = panelkit::CreateLogo(this, panelkit::kMakerLogo, x, 8);
        ImageVelmora->SetName("ImageVelmora");
    }
}

// A null side.name chooses the plain image with a bevel, otherwise the picture with a name label.
// panelName must not be null, since its first character is read; an empty one leaves the panel's
// name alone.
panelkit::TBoardPicture TBoardPanelBase::CreateBoardSide(const panelkit::TBoardSide& side) {
    CreatePanelLogos(side.logos, side.logoX, side.logoGap);
    const panelkit::TBoardPicture board = side.name
                                              ? panelkit::CreateBoardPicture(this, side.place, side.name, side.nameAt,
                                                                             side.imageAt, side.picture, side.stretch)
                                              : panelkit::CreateBoardImage(this, side.place, side.bevel, side.picture);
    ImageBoard = board.image;
    ImageBoard->SetName("ImageBoard");
    if (side.panelName[0]) board.panel->SetName(side.panelName);
    if (board.name) board.name->SetName("LabelBoardName");
    return board;
}

// Attaches the clicks according to the variants. A default or select-all button that exists but is
// not Bound stays visible and does nothing when clicked.
void TBoardPanelBase::BindFrameHandlers() {
    ButtonSave->OnClick = [this](forms::TControl* s) { ButtonSaveClick(s); };
    ButtonLoad->OnClick = [this](forms::TControl* s) { ButtonLoadClick(s); };
    ButtonGen->OnClick = [this](forms::TControl* s) { ButtonGenClick(s); };
    ButtonExit->OnClick = [this](forms::TControl* s) { ButtonExitClick(s); };
    if (ButtonDefaultSetting && m_Variants.defaultSetting == TButtonUse::Bound)
        ButtonDefaultSetting->OnClick = [this](forms::TControl* s) { ButtonDefaultSettingClick(s); };
    if (ButtonButtonDefaultAllSetting && m_Variants.selectAll == TButtonUse::Bound)
        ButtonButtonDefaultAllSetting->OnClick = [this](forms::TControl* s) { ButtonSelectAllClick(s); };
    // Hidden is bound as well, then hidden below; only Unbound leaves the button without a
    // handler.
    if (ButtonMainBoardSelect && m_Variants.changeMainBoard != TButtonUse::Unbound)
        ButtonMainBoardSelect->OnClick = [this](forms::TControl* s) { ButtonMainBoardSelectClick(s); };
    if (ButtonMainBoardSelect && m_Variants.changeMainBoard == TButtonUse::Hidden) ButtonMainBoardSelect->Hide();
    if (m_Variants.savePoint == TSavePoint::CloseHandler)
        OnClose = [this](forms::TForm* s, forms::TCloseAction& a) { FormClose(s, a); };
}

// The check comes before the controls are copied, so refused input leaves the record as it was.
void TBoardPanelBase::ButtonSaveClick(forms::TControl*) {
    if (!CheckSetting()) return;
    Reported([this] {
        ControlsToRecord();
        return SaveRecordWithDialog();
    });
}

// The controls are refreshed inside the guarded step, because values just read from a file may
// throw there too. In that case the exception box comes first and the load message, where the
// variant has one, second.
void TBoardPanelBase::ButtonLoadClick(forms::TControl*) {
    const bool loaded = Reported([this] {
        if (!LoadRecordWithDialog()) return false;
        RecordToControls();
        return true;
    });
    if (!loaded && m_Variants.bLoadMessage) forms::ErrorBox("Failed to load setting");
}

void TBoardPanelBase::ButtonExitClick(forms::TControl*) {
    // Fetched before Close, so that closing the host does not depend on what the panel can still
    // answer once it is closed.
    TPanelHost* host = Host();
    Close();
    if (host) host->CloseHost();
}

void TBoardPanelBase::ButtonMainBoardSelectClick(forms::TControl*) {
    if (TPanelHost* host = Host()) host->RequestBoardSelector();
}

// The record is the source here: it gets the defaults first and the controls are then filled from
// it. The other way round would show the old values.
void TBoardPanelBase::ButtonDefaultSettingClick(forms::TControl*) {
    DefaultsToRecord();
    RecordToControls();
}

void TBoardPanelBase::ButtonSelectAllClick(forms::TControl*) {
    SelectAllToRecord();
    RecordToControls();
}

// The controls are read and the record saved before CloseCleanUp, so the clean-up cannot disturb
// what is saved.
void TBoardPanelBase::FormClose(forms::TForm*, forms::TCloseAction&) {
    ControlsToRecord();
    SaveDefaultRecord();
    CloseCleanUp();
}

// Saves as FormClose does but without CloseCleanUp. It reads the controls, so they must still
// exist when it is called.
void TBoardPanelBase::DestructorSavePoint() {
    ControlsToRecord();
    SaveDefaultRecord();
}

// Shows at most one box, for the last check that failed. With bAllChecksRun, an empty project name
// together with a bad prefix reports the prefix only.
bool TBoardPanelBase::CheckSetting() {
    std::string message;
    bool ok = true;
    if (EditProjectName && EditProjectName->Text().empty()) {
        message = "Project Name cannot be empty.";
        ok = false;
    }
    if (ok || m_Variants.bAllChecksRun) {
        // A text of its own, so that prefix checks that pass cannot wipe the message about the
        // project name.
        std::string own;
        if (!PrefixChecks(own)) {
            message = own;
            ok = false;
        }
    }
    if (ok) return true;
    forms::ErrorBox(message);
    return false;
}

// Null means the refusal has already been shown, so callers need no box for it. An exception from
// BuildModel passes through, which is why PlanProject is run inside Reported.
std::unique_ptr<TMainBoard> TBoardPanelBase::BuildBoard() {
    auto board = std::make_unique<TMainBoard>();
    const std::string refused = BuildModel(board.get());
    if (refused.empty()) return board;
    forms::ErrorBox(refused);
    return nullptr;
}

// Can return false with `failure` untouched, when BuildBoard refused and showed its own box.
// `unplaced` is written only on success.
bool TBoardPanelBase::PlanProject(const std::string& path, platform::TStagedFiles& plan, std::string* failure,
                                  TUnplacedPins* unplaced, TProjectFolder folder) {
    const auto board = BuildBoard();
    if (!board || !TQuorrel().Prepare(*board, path, plan, failure, folder)) return false;
    // The model as the plan sorted it: the names in the order the files list them.
    if (unplaced) *unplaced = FindUnplacedPins(*board, path);
    return true;
}

void TBoardPanelBase::ButtonGenClick(forms::TControl*) {
    // Cleared first, so that each early return below counts as not generated.
    m_bLastGenerate = false;
    if (!CheckSetting()) return;
    if (m_Variants.bBatch && forms::IsLeftControlDown()) {
        m_bLastGenerate = BatchGenerate();
        return;
    }
    if (!BeforeProjectDialog()) return;
    // The folders made for this Generate go again when it leaves them empty.
    platform::TFolderTrail made;
    // The plan of the file the user chose last: made when the dialog asks
    // about the choice, so that the question names exactly the files the
    // project writes, and put in place as it is once the user agreed.
    std::unique_ptr<platform::TStagedFiles> plan;
    // `planned` is the path the current plan belongs to; comparing it with the chosen path tells
    // whether that plan can be used.
    std::string planned, failure;
    TUnplacedPins unplaced;
    bool ready = false;
    // May run several times, once for each file the user tries. It replans from the current
    // controls and returns the text to ask, empty when planning failed.
    auto question = [&](const std::string& qpf) {
        // The old plan is destroyed before the new one is made; assigning directly would keep both
        // alive for a moment.
        plan.reset();
        plan = std::make_unique<platform::TStagedFiles>();
        planned = qpf;
        failure.clear();
        ready = Reported([&] { return PlanProject(qpf, *plan, &failure, &unplaced); });
        if (ready) AtQuestion();
        // A plan that failed ends the dialog; its failure is told after it.
        return ready ? ProjectFilesQuestion(qpf, plan->ExistingTargets()) : std::string();
    };
    const std::string path = AskQuartusProjectFile(SaveDialog.get(), m_Variants.boardFolder, EditProjectName->Text(),
                                                   GeneratedBoardId(), question, &made);
    if (path.empty()) return;
    // A front end that chose without asking about this very file asks now.
    if (planned != path) {
        const std::string asked = question(path);
        // A failed plan skips the question and is reported below with its reason.
        if (ready && !asked.empty() && !platform::AskReplace(asked)) return;
    }
    // Commit is not reached when planning failed, and `failure` then still holds the planning
    // reason, so one box serves both stages.
    if (!ready || !Reported([&] { return TQuorrel().Commit(*plan, &failure); })) {
        forms::ErrorBox(Format("Failed to generate Quartus project: %s.", platform::ExtractFileName(path).c_str()),
                        failure);
        return;
    }
    m_bLastGenerate = true;
    ShowGenerateResult(path, unplaced);
}

// The order is reminder or success box first, as the variant says, then the board's own step and
// the pin warning. The reminder text is fetched before any box, so AfterSuccessBox cannot change
// it.
void TBoardPanelBase::ShowGenerateResult(const std::string& path, const TUnplacedPins& unplaced) {
    const std::string reminders = ReminderText();
    const bool after = m_Variants.reminderPlace == TReminderPlace::AfterSuccess;
    auto remind = [&] {
        if (reminders.empty()) return;
        if (m_Variants.bWarningReminder)
            forms::WarningBox(reminders);
        else
            forms::InformationBox(reminders);
    };
    if (!after) remind();
    if (m_Variants.bSuccessBox)
        forms::InformationBox(
            Format("Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n%s",
                   platform::ExtractFilePath(path).c_str()));
    AfterSuccessBox();
    if (after) remind();
    // Last, once the project and the board's own words are told.
    ShowUnplacedPinsWarning(UnplacedPinsWarning(unplaced));
}

// The base is joined as it stands and must end with a separator: "/w/" and "Demo" give
// "/w/Demo/Demo.qpf".
std::string TBoardPanelBase::BatchProjectFile(const std::string& base, const std::string& name) {
    return base + name + platform::kPathSep + name + ".qpf";
}

// Works through the panel's own controls, so each step sees the panel as if the user had made the
// choices. It stops at the first step that returns false and leaves the controls changed; the
// caller must restore them.
bool TBoardPanelBase::ForEachBatchProject(const TBatchPlan& plan, const std::string& base,
                                          const std::function<bool(const std::string& qpf)>& step) {
    for (size_t s = 0; s < plan.stages.size(); ++s) {
        const TBatchStage& stage = plan.stages[s];
        // Puts the combos of earlier stages back to entry 0, so their last card does not enter
        // this stage's projects.
        for (size_t e = 0; e < s; ++e)
            for (forms::TComboBox* c : plan.stages[e].combos) c->SetItemIndex(0);
        // firstEntry 1 with count 4 gives three projects, for entries 1, 2 and 3.
        for (int i = stage.firstEntry; i < stage.count; ++i) {
            const uint8_t card = stage.ids[i];
            for (forms::TComboBox* c : stage.combos) c->SetItemIndex(i);
            const std::vector<std::string> prefixes = BatchStepPrefixes(stage.prefixes, card);
            // Both lengths are tested; when there are fewer texts than edits, the remaining edits
            // keep their content.
            for (size_t k = 0; k < prefixes.size() && k < stage.prefixEdits.size(); ++k)
                stage.prefixEdits[k]->SetText(prefixes[k]);
            const std::string name = BatchProjectName(stage.nameFormat, card);
            EditProjectName->SetText(name);
            const std::string qpf = BatchProjectFile(base, name);
            // The project's folder is the batch's, below the chosen one:
            // never one reached through a link.
            if (const std::string linked = platform::LinkedFolderBelow(base, qpf.substr(base.size()));
                !linked.empty()) {
                platform::ShowException(platform::LinkedFolderError(qpf, linked));
                return false;
            }
            if (!step(qpf)) return false;
        }
    }
    return true;
}

// Returns true only when all projects were written. A declined replace question also gives false,
// without a further box.
bool TBoardPanelBase::BatchGenerate() {
    TBatchPlan plan = BatchPlan();
    if (plan.beep) platform::Beep();
    const std::string projectName = EditProjectName->Text();
    // Taken before the first project changes the controls, and for all stages, since each stage
    // sets combos of its own and resets earlier ones.
    std::vector<std::pair<forms::TComboBox*, int>> keptCombos;
    std::vector<std::pair<forms::TEdit*, std::string>> keptEdits;
    for (const TBatchStage& stage : plan.stages) {
        for (forms::TComboBox* c : stage.combos) keptCombos.emplace_back(c, c->ItemIndex());
        for (forms::TEdit* e : stage.prefixEdits) keptEdits.emplace_back(e, e->Text());
    }

    // The chosen file names only the base folder; each project goes into a
    // sub-folder of its own.
    platform::TFolderTrail made;
    // No question is passed, because the file chosen here is not one the batch writes; replacing
    // is asked about once, further down.
    const std::string file = AskQuartusProjectFile(SaveDialog.get(), m_Variants.boardFolder, projectName,
                                                   GeneratedBoardId(), nullptr, &made);
    // A cancelled dialog gives no base folder: the batch ends there.
    bool ok = !file.empty();
    const std::string base = platform::ExtractFilePath(file);
    // The batch has no box of its own; a failure that showed none either is
    // told here.
    auto told = [](bool done, const std::string& failure) {
        if (!done && !failure.empty()) forms::ErrorBox(failure);
        return done;
    };
    // Every project planned first, each folder's interrupted Generate put
    // right (a missing project folder is made only at its commit): then one
    // question for the whole batch, naming how many of its projects would
    // replace files, before anything is written; then every project is held
    // and checked against what the question saw, so that a file changed
    // meanwhile stops the batch before its first project is written; then
    // the plans are put in place as they were made.
    struct TPlanned {
        std::unique_ptr<platform::TStagedFiles> files;
        TUnplacedPins pins;
        std::string name;
    };
    std::vector<TPlanned> planned;
    if (ok)
        ok = ForEachBatchProject(plan, base, [&](const std::string& qpf) {
            std::string failure;
            TPlanned p{std::make_unique<platform::TStagedFiles>(), {}, platform::FileStem(qpf)};
            const bool done =
                Reported([&] { return PlanProject(qpf, *p.files, &failure, &p.pins, TProjectFolder::MadeAtCommit); });
            if (done) planned.push_back(std::move(p));
            return told(done, failure);
        });
    // The user's choices again.
    for (const auto& [combo, entry] : keptCombos) combo->SetItemIndex(entry);
    for (const auto& [edit, text] : keptEdits) edit->SetText(text);
    EditProjectName->SetText(projectName);
    std::vector<std::string> existing;  // the projects that would replace files
    for (const TPlanned& p : planned)
        if (!p.files->ExistingTargets().empty()) existing.push_back(p.name);
    if (ok) AtQuestion();
    // Nothing is asked when no project has existing targets.
    if (ok && !existing.empty()) ok = platform::AskReplace(BatchReplaceQuestion(existing, planned.size(), base));
    // A loop of its own, so that all holds succeed before the first commit; the first failure ends
    // it and skips the commits.
    for (size_t i = 0; ok && i < planned.size(); ++i) {
        std::string failure;
        ok = told(Reported([&] { return TQuorrel().Hold(*planned[i].files, &failure); }), failure);
    }
    std::vector<TUnplacedPins> unplaced;  // of each project written
    for (size_t i = 0; ok && i < planned.size(); ++i) {
        std::string failure;
        ok = told(Reported([&] { return TQuorrel().Commit(*planned[i].files, &failure, TCommitOf::Batch); }), failure);
        // Grows by one for each commit, so its size is the number of projects written. If the
        // third of five fails it is 2, and the text below says 2 of 5.
        if (ok) unplaced.push_back(std::move(planned[i].pins));
    }
    // Stopped part-way: which projects are new and which are not.
    if (!ok && !unplaced.empty()) {
        std::vector<std::string> names;
        for (const TPlanned& p : planned) names.push_back(p.name);
        forms::WarningBox(BatchStoppedText(names, unplaced.size()));
    }
    // Once for the batch, over the projects it wrote.
    ShowUnplacedPinsWarning(UnplacedPinsWarning(unplaced, !ok));
    return ok;
}
