// The panel frame's variant values, one by one, on a small board written on
// the kit in both settings patterns: where default.cfg is saved, the load
// message, the buttons, the colour, the boxes after Generate and their
// order, the board's checks before the project dialog, batch generation, and
// the record head that comes from the settings object.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boards/kit/KitPanel.h"
#include "forms/ScriptedUser.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/PanelUser.h"
#include "support/TestSupport.h"

using namespace kit_panel;
using platform::MsgType;

namespace {

// A window that hosts one panel and counts what the panel asks of it.
class TTestHost : public forms::TForm, public TPanelHost {
public:
    int selectorRequests = 0, closes = 0, pictures = 0;
    std::string caption;
    void ShowDaughterImage(forms::TImage*, uint8_t) override { ++pictures; }
    void RequestBoardSelector() override { ++selectorRequests; }
    void CloseHost() override { ++closes; }
    void SetHostCaption(const std::string& c) override { caption = c; }
};

TPanelVariants Variants(TSavePoint save = TSavePoint::CloseHandler) {
    TPanelVariants v{"KIT"};
    v.savePoint = save;
    return v;
}

template <class TSettings>
class Frame : public ::testing::Test {
protected:
    testing_support::PanelUser user;
    testing_support::TempDir dir;
    TTestHost host;
    std::unique_ptr<TFormKit<TSettings>> panel;
    using Record = typename TFormKit<TSettings>::Record;

    void SetUp() override { platform::SetExeFolder(dir.path()); }
    void TearDown() override {
        panel.reset();
        platform::SetExeFolder("");
    }
    void Start(const TPanelVariants& v) {
        panel.reset();
        panel = std::make_unique<TFormKit<TSettings>>(&host, v);
        host.Show();
        panel->Show();
    }
    std::string DefaultCfg() const { return dir.path() + "default.cfg"; }
    std::string ProjectName() const { return panel->EditProjectName->Text(); }
    // A record of this board, written as a file.
    std::string WriteRecord(const std::string& name, const std::string& project,
                            uint8_t boardId = kBoardId<TSettings>) {
        Record r;
        std::memset(&r, 0, sizeof r);
        r.BoardId = boardId;
        r.Size = sizeof r;
        SetFieldText(r.szProjectName, project);
        EXPECT_TRUE(platform::WriteWholeFile(dir.path() + name, std::string(reinterpret_cast<char*>(&r), sizeof r)));
        return dir.path() + name;
    }
};

using SettingsTypes = ::testing::Types<TConfigBase<KIT_CONFIG>, TConfigKitClass>;
TYPED_TEST_SUITE(Frame, SettingsTypes);

TYPED_TEST(Frame, SavePointsWriteDefaultCfgWhereTheVariantSays) {
    struct Case {
        TSavePoint save;
        bool loadsAtStart, savesAtExit, savesAtDestruction;
    };
    const Case cases[] = {{TSavePoint::CloseHandler, true, true, false},
                          {TSavePoint::Destructor, true, false, true},
                          {TSavePoint::Never, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.save));
        this->WriteRecord("default.cfg", "fromfile");
        this->Start(Variants(c.save));
        EXPECT_EQ(this->ProjectName(), c.loadsAtStart ? "fromfile" : "KIT");
        this->user.Type(this->panel->EditProjectName, "typed");

        testing_support::RemoveFile(this->DefaultCfg());
        const int closes = this->host.closes;
        this->user.Click(this->panel->ButtonExit);
        EXPECT_EQ(this->host.closes, closes + 1);
        EXPECT_EQ(platform::FileExists(this->DefaultCfg()), c.savesAtExit);
        testing_support::RemoveFile(this->DefaultCfg());
        this->panel.reset();
        EXPECT_EQ(platform::FileExists(this->DefaultCfg()), c.savesAtDestruction);
        if (c.savesAtDestruction) {
            this->Start(Variants(c.save));
            EXPECT_EQ(this->ProjectName(), "typed");
        }
    }
}

TYPED_TEST(Frame, LoadFailuresShowTheMessageOnlyOnPanelsThatHaveIt) {
    for (bool message : {true, false}) {
        TPanelVariants v = Variants();
        v.bLoadMessage = message;
        this->Start(v);
        this->user.ClearRecord();
        this->user.CancelFileDialog();
        this->user.Click(this->panel->ButtonLoad);
        // A file of another board and a short file are refused as a cancel is.
        this->user.AnswerFileDialog(this->WriteRecord("other.cfg", "other", MAINBOARD_GALLOWYN));
        this->user.Click(this->panel->ButtonLoad);
        platform::WriteWholeFile(this->dir.path() + "short.cfg", "abc");
        this->user.AnswerFileDialog(this->dir.path() + "short.cfg");
        this->user.Click(this->panel->ButtonLoad);
        EXPECT_EQ(this->user.boxes.size(), message ? 3u : 0u);
        if (message) {
            EXPECT_EQ(this->user.LastBoxText(), "Failed to load setting");
        }
        EXPECT_EQ(this->ProjectName(), "KIT");

        this->user.AnswerFileDialog(this->WriteRecord("mine.cfg", "mine"));
        this->user.Click(this->panel->ButtonLoad);
        EXPECT_EQ(this->ProjectName(), "mine");
        EXPECT_EQ(this->panel->m_pSetting->m_LastDir, this->dir.path());
    }
}

TYPED_TEST(Frame, ButtonsArePresentBoundOrHiddenAsTheVariantsSay) {
    for (TButtonUse use : {TButtonUse::Bound, TButtonUse::Unbound, TButtonUse::Hidden, TButtonUse::Absent}) {
        SCOPED_TRACE(static_cast<int>(use));
        TPanelVariants v = Variants();
        v.changeMainBoard = use;
        v.defaultSetting = use == TButtonUse::Hidden ? TButtonUse::Bound : use;
        this->Start(v);
        this->host.selectorRequests = 0;
        if (use == TButtonUse::Absent) {
            EXPECT_EQ(this->panel->ButtonMainBoardSelect, nullptr);
            EXPECT_EQ(this->panel->ButtonDefaultSetting, nullptr);
            continue;
        }
        ASSERT_NE(this->panel->ButtonMainBoardSelect, nullptr);
        EXPECT_EQ(this->panel->ButtonMainBoardSelect->Visible(), use != TButtonUse::Hidden);
        if (use != TButtonUse::Hidden) this->user.Click(this->panel->ButtonMainBoardSelect);
        EXPECT_EQ(this->host.selectorRequests, use == TButtonUse::Bound ? 1 : 0);

        this->user.Type(this->panel->EditProjectName, "changed");
        this->user.Click(this->panel->ButtonDefaultSetting);
        EXPECT_EQ(this->ProjectName(), use == TButtonUse::Unbound ? "changed" : "KIT");
    }
}

TYPED_TEST(Frame, OwnColourOnlyWhereTheVariantAsks) {
    TPanelVariants v = Variants();
    this->Start(v);
    EXPECT_NE(this->panel->Color(), kPanelColour);
    v.bOwnColour = true;
    this->Start(v);
    EXPECT_EQ(this->panel->Color(), kPanelColour);
}

TYPED_TEST(Frame, BoxesAfterGenerateInTheVariantsOrder) {
    struct Case {
        bool successBox;
        TReminderPlace place;
        std::vector<std::string> boxes;  // "S" success, "H" the HPS reminder
    };
    const Case cases[] = {{true, TReminderPlace::BeforeSuccess, {"H", "S"}},
                          {true, TReminderPlace::AfterSuccess, {"S", "H"}},
                          {false, TReminderPlace::BeforeSuccess, {"H"}}};
    for (const Case& c : cases) {
        TPanelVariants v = Variants();
        v.bSuccessBox = c.successBox;
        v.reminderPlace = c.place;
        this->Start(v);
        this->user.Click(this->panel->CheckBoxHps);
        this->user.ClearRecord();
        const std::string folder = this->dir.path() + "CodeGenerated/KIT/KIT/";
        std::filesystem::remove_all(folder);  // each case a new project: no question before replacing
        this->user.AnswerFileDialog(folder + "KIT.qpf");
        this->user.Click(this->panel->ButtonGen);
        EXPECT_TRUE(this->panel->LastGenerateSucceeded());
        EXPECT_TRUE(platform::FileExists(folder + "KIT.htm"));
        std::vector<std::string> got;
        for (const auto& b : this->user.boxes) {
            EXPECT_EQ(b.type, MsgType::Information);
            const bool success = b.text == testing_support::SuccessText(folder);
            got.push_back(b.text == HpsReminder() ? "H" : success ? "S" : b.text);
        }
        EXPECT_EQ(got, c.boxes);
    }
}

TYPED_TEST(Frame, TheBoardsChecksBeforeTheProjectDialogCanEndTheRequest) {
    this->Start(Variants());
    int asked = 0;
    bool answer = false;
    this->panel->beforeProjectDialog = [&] {
        ++asked;
        return answer;
    };
    this->user.Click(this->panel->ButtonGen);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(this->user.fileDialogs.empty());
    EXPECT_FALSE(platform::DirectoryExists(this->dir.path() + "CodeGenerated"));
    // An empty project name stops before the board's checks.
    this->user.Type(this->panel->EditProjectName, "");
    this->user.Click(this->panel->ButtonGen);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(this->user.LastBoxText(), "Project Name cannot be empty.");

    answer = true;
    this->user.Type(this->panel->EditProjectName, "KIT");
    this->user.CancelFileDialog();
    this->user.Click(this->panel->ButtonGen);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(this->user.fileDialogs.size(), 1u);
    // The dialog opened in the project's folder, made for it; cancelled,
    // nothing of it stays.
    EXPECT_EQ(this->user.fileDialogs[0].initialDir, this->dir.path() + "CodeGenerated/KIT/KIT/");
    EXPECT_FALSE(platform::DirectoryExists(this->dir.path() + "CodeGenerated"));
}

TYPED_TEST(Frame, BatchGenerationMakesOneProjectPerCardAndRestoresTheControls) {
    TPanelVariants v = Variants();
    v.bBatch = true;
    v.bSuccessBox = true;
    this->Start(v);
    auto* p = this->panel.get();
    this->user.Type(p->EditProjectName, "mine");
    this->user.Choose(p->Gpio[1].combo, 1);
    this->user.Type(p->Gpio[1].prefix, "keep_");
    this->user.HoldLeftControl(true);
    this->user.ClearRecord();
    this->user.AnswerFileDialog(this->dir.path() + "CodeGenerated/KIT/mine/mine.qpf");
    this->user.Click(p->ButtonGen);

    EXPECT_EQ(this->user.beeps, 1);
    EXPECT_EQ(this->user.fileDialogs.size(), 1u);
    EXPECT_TRUE(this->user.boxes.empty());
    const auto& list = *p->m_pSetting;
    ASSERT_GT(list.m_nCardNum, 2);
    for (int i = 1; i < list.m_nCardNum; ++i) {
        const std::string name = BatchProjectName("KIT_GPIO_%s", list.m_CardIds[i]);
        EXPECT_TRUE(platform::FileExists(this->dir.path() + "CodeGenerated/KIT/mine/" + name + "/" + name + ".qsf"))
            << name;
    }
    EXPECT_EQ(p->EditProjectName->Text(), "mine");
    EXPECT_EQ(p->Gpio[0].combo->ItemIndex(), 0);
    EXPECT_EQ(p->Gpio[1].combo->ItemIndex(), 1);
    EXPECT_EQ(p->Gpio[1].prefix->Text(), "keep_");

    // Without the variant the key is not looked at.
    v.bBatch = false;
    this->Start(v);
    this->user.ClearRecord();
    this->user.CancelFileDialog();
    this->user.Click(this->panel->ButtonGen);
    EXPECT_EQ(this->user.beeps, 0);
    // A batch whose dialog is cancelled generates nothing.
    v.bBatch = true;
    this->Start(v);
    this->user.CancelFileDialog();
    this->user.Click(this->panel->ButtonGen);
    EXPECT_EQ(this->user.beeps, 1);
    EXPECT_TRUE(this->user.boxes.empty());
    EXPECT_TRUE(this->panel->builtCards.empty());
    EXPECT_FALSE(this->panel->LastGenerateSucceeded());
}

TYPED_TEST(Frame, BatchStagesRunInOrderAndTheFirstFailureEndsTheBatch) {
    // Two stages as a board with an HSMC and a GPIO list has them: the first
    // from entry 0, the second from entry 1 with the first back on entry 0.
    TPanelVariants v = Variants();
    v.bBatch = true;
    this->Start(v);
    auto* p = this->panel.get();
    const auto& list = *p->m_pSetting;
    const int n = list.m_nCardNum;
    ASSERT_GT(n, 5);
    // The 80-pin card (entry 2) would need both headers: the stages leave it out.
    ASSERT_EQ(list.m_CardIds[2], DAUGHTER_POMRET_GPIO);
    p->batchPlan = [&] {
        TBatchStage first{{p->Gpio[0].combo}, {p->Gpio[0].prefix}, list.m_CardIds, 2, 0, "A_%s", {}};
        TBatchStage second{{p->Gpio[1].combo}, {p->Gpio[1].prefix}, list.m_CardIds, n, 3, "B_%s", {{"P_"}, false}};
        return TBatchPlan{false, {first, second}};
    };
    this->user.Choose(p->Gpio[1].combo, 1);
    this->user.Type(p->Gpio[1].prefix, "mine_");
    this->user.HoldLeftControl(true);
    const std::string base = this->dir.path() + "CodeGenerated/KIT/KIT/";
    this->user.AnswerFileDialog(base + "KIT.qpf");
    this->user.Click(p->ButtonGen);
    EXPECT_EQ(this->user.beeps, 0);
    // Each project's model is built once: its plan, made before the batch's
    // question, is what is written.
    std::vector<std::pair<int, int>> expected = {{0, list.m_CardIds[1]}, {list.m_CardIds[1], list.m_CardIds[1]}};
    for (int i = 3; i < n; ++i) expected.emplace_back(0, list.m_CardIds[i]);
    EXPECT_EQ(p->builtCards, expected);
    const std::string bName = BatchProjectName("B_%s", list.m_CardIds[3]);
    EXPECT_NE(testing_support::ReadFile(base + bName + "/" + bName + ".v").find("P_"), std::string::npos);
    EXPECT_EQ(p->Gpio[1].prefix->Text(), "mine_");
    EXPECT_EQ(p->Gpio[0].combo->ItemIndex(), 0);
    EXPECT_EQ(p->Gpio[1].combo->ItemIndex(), 1);

    // A project that cannot be written ends the batch before anything is
    // written: the folder of the second step is a file.
    this->Start(v);
    p = this->panel.get();
    // The new panel has its own card list; the old one went with its panel.
    const auto& again = *p->m_pSetting;
    p->batchPlan = [&] { return TBatchPlan{true, {{{p->Gpio[1].combo}, {}, again.m_CardIds, n, 3, "C_%s", {}}}}; };
    const std::string blocked = BatchProjectName("C_%s", again.m_CardIds[4]);
    ASSERT_TRUE(platform::ForceDirectories(base));
    ASSERT_TRUE(platform::WriteWholeFile(base + blocked, "x"));
    this->user.ClearRecord();
    this->user.AnswerFileDialog(base + "KIT.qpf");
    this->user.Click(p->ButtonGen);
    // The second project's model is built, and its plan refused, with the
    // box of a project file that cannot be made.
    EXPECT_EQ(p->builtCards.size(), 2u);
    ASSERT_FALSE(this->user.boxes.empty());
    EXPECT_EQ(this->user.boxes.back().text, "Failed to create file " + blocked + ".qpf");
    EXPECT_FALSE(platform::DirectoryExists(base + BatchProjectName("C_%s", again.m_CardIds[3])));
    EXPECT_FALSE(platform::DirectoryExists(base + BatchProjectName("C_%s", again.m_CardIds[5])));
    EXPECT_EQ(p->EditProjectName->Text(), "KIT");
}

TEST(BatchPrefixes, TheRuleSetsKeepsOrEmptiesTheEdits) {
    const TBatchPrefixRule keep{};
    const TBatchPrefixRule headers{{"GPIO_0_", "GPIO_1_"}, true};
    const TBatchPrefixRule fixed{{"GPIO"}, false};
    EXPECT_TRUE(BatchStepPrefixes(keep, DAUGHTER_OVREK).empty());
    EXPECT_EQ(BatchStepPrefixes(headers, DAUGHTER_OVREK), (std::vector<std::string>{"GPIO_0_", "GPIO_1_"}));
    EXPECT_EQ(BatchStepPrefixes(headers, DAUGHTER_POMRET_GPIO), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(BatchStepPrefixes(fixed, DAUGHTER_POMRET_GPIO), (std::vector<std::string>{"GPIO"}));
}

TYPED_TEST(Frame, TheRecordHeadComesFromTheSettingsObject) {
    // A default.cfg whose head names another board is not loaded; the
    // board's own, saved at the close, carries its id and size at the head's
    // offsets.
    this->WriteRecord("default.cfg", "foreign", MAINBOARD_GALLOWYN);
    this->Start(Variants());
    EXPECT_EQ(this->ProjectName(), "KIT");
    this->user.Click(this->panel->ButtonExit);
    const std::string bytes = testing_support::ReadFile(this->DefaultCfg());
    using Record = typename TestFixture::Record;
    ASSERT_EQ(bytes.size(), sizeof(Record));
    const TRecordHead head = this->panel->m_pSetting->Head();
    int32_t size;
    std::memcpy(&size, bytes.data() + head.sizeOffset, sizeof size);
    EXPECT_EQ(size, static_cast<int32_t>(sizeof(Record)));
    EXPECT_EQ(static_cast<uint8_t>(bytes[head.boardIdOffset]), kBoardId<TypeParam>);

    // Generate hands the definition a record stamped with this board's head
    // even when the record in memory says otherwise.
    this->Start(Variants());
    this->panel->Config().BoardId = 0;
    this->panel->Config().Size = 0;
    TMainBoard board;
    EXPECT_EQ(this->panel->BuildModel(&board), "");
    EXPECT_EQ(this->panel->builtBoardId, kBoardId<TypeParam>);
}

TYPED_TEST(Frame, RememberedComboKeepsTheUsersEntryWhileItsInterfaceIsOff) {
    this->Start(Variants());
    auto* p = this->panel.get();
    EXPECT_EQ(p->ComboBoxClock->ItemIndex(), 2);  // the defaults' entry
    this->user.Choose(p->ComboBoxClock, 3);
    this->user.Click(p->CheckBoxLed);
    EXPECT_EQ(p->ComboBoxClock->ItemIndex(), 0);
    EXPECT_FALSE(p->ComboBoxClock->Enabled());
    typename TestFixture::Record r{};
    p->ControlsToConfig(r);
    EXPECT_EQ(r.nClockIndex, 3);
    this->user.Click(p->CheckBoxLed);
    EXPECT_EQ(p->ComboBoxClock->ItemIndex(), 3);
    EXPECT_TRUE(p->ComboBoxClock->Enabled());
    // An entry from a file that the combo lacks counts as the first.
    p->Clock.Remember(200);
    EXPECT_EQ(p->Clock.Remembered(), 0);
}

TEST(BatchNames, ShortNamesBecomeIdentifierCharacters) {
    EXPECT_EQ(BatchProjectName("JUNIVAR_GPIO_%s", 65), "JUNIVAR_GPIO_Servo_Motor_Kit");
    EXPECT_EQ(BatchProjectName("HOLVENNE_HSMC_%s", 0), "HOLVENNE_HSMC_" + BatchProjectName("%s", 0));
    // Every card that any card list offers.
    for (uint8_t type = CONNECTOR_HSMC; type <= CONNECTOR_DRELL_2x6; ++type)
        for (uint8_t voltage = VOLTAGE_1V5; voltage <= VOLTAGE_3V3; ++voltage) {
            uint8_t ids[256];
            const int n = BuildCardIdList(type, true, voltage, ids);
            for (int i = 0; i < n; ++i) {
                const std::string name = BatchProjectName("X_%s", ids[i]);
                EXPECT_TRUE(platform::IsPlainIdentifier(name)) << int(ids[i]) << " " << name;
            }
        }
}

}  // namespace
