// The panel frame on every board with a panel: start-up and default.cfg,
// the settings files, the save point, colour and buttons by variant, and
// the Generate road with its boxes, its cancel and the left Control key.
#include "support/KitFixture.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "shell/UI_Selector.h"

using namespace kit_test;
using testing_support::ReadFile;

namespace {

// The same record as written by another board: the head's id changed, at
// whichever head layout the record has (id at 0 and size at 4, or the reverse).
std::string ForeignRecord(std::string bytes, uint8_t boardId) {
    const int32_t size = static_cast<int32_t>(bytes.size());
    for (auto [idAt, sizeAt] : {std::pair{0u, 4u}, std::pair{4u, 0u}}) {
        int32_t stored = 0;
        std::memcpy(&stored, bytes.data() + sizeAt, sizeof stored);
        if (static_cast<uint8_t>(bytes[idAt]) == boardId && stored == size) {
            bytes[idAt] = static_cast<char>(boardId == MAINBOARD_MORVAST ? MAINBOARD_GALLOWYN : MAINBOARD_MORVAST);
            return bytes;
        }
    }
    ADD_FAILURE() << "no record head with board " << int(boardId) << " and size " << size;
    return bytes;
}

}  // namespace

TEST_P(KitPanelTest, FirstStartShowsTheDefaultRecordAndAWrongSizedDefaultCfgIsIgnored) {
    Start();
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(panel->EditProjectName->MaxLength(), 127);
    const std::string start = SavedRecord("start.cfg");
    ASSERT_FALSE(start.empty());
    // Byte for byte against SetDefaults' record, except on a panel that
    // stores what its controls show (the Malvoro keeps a chip's entries at 0
    // while the chip is off): there against that record as the controls
    // show it.
    FrameRoles::Defaults(*panel);
    if (GetParam() != MAINBOARD_MALVORO) {
        FrameRoles::SaveDefault(*panel);
        EXPECT_EQ(ReadFile(DefaultCfg()), start) << "the controls at start-up do not hold SetDefaults' record";
    }
    FrameRoles::Show(*panel);
    EXPECT_EQ(SavedRecord("defaults.cfg"), start) << "the controls at start-up do not show SetDefaults' record";
    End();

    for (size_t length : {start.size() - 1, start.size() + 1}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(platform::WriteWholeFile(DefaultCfg(), std::string(length, '\x01')));
        Start();
        EXPECT_EQ(SavedRecord("again.cfg"), start);
        End();
    }
}

TEST_P(KitPanelTest, SaveCancelledWritesNothing) {
    Start();
    const auto before = FolderTree();
    user.CancelFileDialog();
    user.Click(panel->ButtonSave);
    EXPECT_EQ(user.fileDialogs.size(), 1u);
    EXPECT_EQ(FolderTree(), before);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_P(KitPanelTest, RefusedLoadsKeepTheControlsAndShowTheLoadMessageOnlyOnItsVariant) {
    Start();
    const std::string start = SavedRecord("start.cfg");
    const std::string startName = panel->EditProjectName->Text();
    struct Case {
        const char* what;
        std::string bytes;  // empty: the dialog is cancelled
    } cases[] = {
        {"cancelled", ""},
        {"short", start.substr(0, start.size() - 1)},
        {"long", start + '\0'},
        {"foreign", ForeignRecord(start, BoardId())},
    };
    user.Type(panel->EditProjectName, "kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.ClearRecord();
        if (c.bytes.empty()) {
            user.CancelFileDialog();
        } else {
            const std::string path = dir.path() + c.what + ".cfg";
            ASSERT_TRUE(platform::WriteWholeFile(path, c.bytes));
            user.AnswerFileDialog(path);
        }
        user.Click(panel->ButtonLoad);
        EXPECT_EQ(BoxTexts(), Variants().bLoadMessage ? std::vector<std::string>{"Failed to load setting"}
                                                       : std::vector<std::string>{});
        for (const auto& b : user.boxes) EXPECT_EQ(b.type, platform::MsgType::Error);
        EXPECT_EQ(panel->EditProjectName->Text(), "kept");
    }
    // The board's own record is taken, so the refusals above were the file's.
    user.ClearRecord();
    user.AnswerFileDialog(dir.path() + "start.cfg");
    user.Click(panel->ButtonLoad);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(panel->EditProjectName->Text(), startName);
}

TEST_P(KitPanelTest, DefaultCfgIsWrittenAtTheVariantsSavePointOnly) {
    Start();
    const TSavePoint point = Variants().savePoint;
    End();
    platform::DeleteFile(DefaultCfg());
    struct Case {
        const char* how;
        bool exit;  // Exit pressed, else the host destroyed without closing the panel
        bool written;
    } cases[] = {
        {"exit", true, point != TSavePoint::Never},
        {"destroyed", false, point == TSavePoint::Destructor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        platform::DeleteFile(DefaultCfg());
        Start();
        user.Type(panel->EditProjectName, "kit_saved");
        if (c.exit) {
            user.Click(panel->ButtonExit);
            EXPECT_TRUE(forms::Application().Terminated());
        }
        End();
        ASSERT_EQ(platform::FileExists(DefaultCfg()), c.written);
        if (!c.written) continue;
        Start();
        EXPECT_EQ(panel->EditProjectName->Text(), "kit_saved");
        End();
    }
}

TEST_P(KitPanelTest, ColourFollowsItsVariant) {
    Start();
    EXPECT_EQ(panel->Color() == 15591915u, Variants().bOwnColour) << panel->Color();
}

TEST_P(KitPanelTest, DefaultSettingButtonFollowsItsVariant) {
    Start();
    const TButtonUse use = Variants().defaultSetting;
    forms::TButton* button = panel->ButtonDefaultSetting;
    if (use == TButtonUse::Absent) {
        EXPECT_EQ(button, nullptr);
        return;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Default Setting");
    EXPECT_EQ(button->Visible(), use != TButtonUse::Hidden);
    if (use == TButtonUse::Hidden) return;
    const std::string start = SavedRecord("start.cfg");
    FillEverything(user, *panel);
    user.Type(panel->EditProjectName, "changed");
    const std::string changed = SavedRecord("changed.cfg");
    user.ClearRecord();
    user.Click(button);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(SavedRecord("after.cfg"), use == TButtonUse::Bound ? start : changed);
}

// Select All: the defaults with every group's box ticked, at once in the record.
TEST_P(KitPanelTest, SelectAllButtonFollowsItsVariant) {
    Start();
    forms::TButton* button = panel->ButtonButtonDefaultAllSetting;
    if (Variants().selectAll == TButtonUse::Absent) {
        EXPECT_EQ(button, nullptr);
        return;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Select All");
    user.Type(panel->EditProjectName, "changed");
    user.Click(button);
    EXPECT_TRUE(user.boxes.empty());
    for (forms::TCheckBox* box : ControlsOf<forms::TCheckBox>(panel)) EXPECT_TRUE(box->Checked()) << box->Name();
    const std::string selected = SavedRecord("selected.cfg");
    FrameRoles::SaveDefault(*panel);
    EXPECT_EQ(ReadFile(DefaultCfg()), selected) << "the record follows at once";
    EXPECT_NE(panel->EditProjectName->Text(), "changed");
}

TEST_P(KitPanelTest, ChangeMainBoardButtonFollowsItsVariant) {
    Start();
    const TButtonUse use = Variants().changeMainBoard;
    forms::TButton* button = panel->ButtonMainBoardSelect;
    if (use == TButtonUse::Absent) {
        EXPECT_EQ(button, nullptr);
        return;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Caption(), "Change Main Board");
    EXPECT_EQ(button->Visible(), use != TButtonUse::Hidden);
    if (use == TButtonUse::Hidden) return;
    // The host opens its selector for a bound button; cancelled, the panel stays.
    std::string selector;
    user.OnModal([&](forms::TForm& f) {
        if (dynamic_cast<TFormBoardSelector*>(&f)) selector = f.Caption();
    });
    user.Click(button);
    EXPECT_EQ(user.modalForms, use == TButtonUse::Bound ? 1 : 0);
    EXPECT_EQ(selector, use == TButtonUse::Bound ? "FPGA Main Board Selector" : "");
    EXPECT_EQ(host->BoardForm(), panel);
    EXPECT_EQ(host->m_MainBoardId, BoardId());
}

TEST_P(KitPanelTest, GenerateOfTheStartUpSettingsWritesTheProjectAndItsVariantsBoxes) {
    Start();
    const std::string project = panel->EditProjectName->Text();
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "out/"));
    user.AnswerFileDialog(dir.path() + "out/" + project + ".qpf");
    user.Click(panel->ButtonGen);
    ASSERT_TRUE(panel->LastGenerateSucceeded()) << ::testing::PrintToString(BoxTexts());
    ASSERT_EQ(user.fileDialogs.size(), 1u);
    EXPECT_EQ(user.fileDialogs[0].initialDir,
              dir.path() + "CodeGenerated/" + Variants().boardFolder + "/" + project + "/");
    EXPECT_EQ(user.fileDialogs[0].fileName, project + ".qpf");
    const auto texts = BoxTexts();
    const std::string success = testing_support::SuccessText(dir.path() + "out/");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), success), Variants().bSuccessBox ? 1 : 0)
        << ::testing::PrintToString(texts);
    for (const auto& b : user.boxes) EXPECT_EQ(b.type, platform::MsgType::Information) << b.text;
    for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
        EXPECT_TRUE(platform::FileExists(dir.path() + "out/" + project + ext)) << ext;
}

TEST_P(KitPanelTest, GenerateCancelledInTheProjectDialogLeavesOnlyTheProjectFolder) {
    Start();
    const std::string project = panel->EditProjectName->Text();
    auto expected = FolderTree();
    const std::string board = std::string("CodeGenerated/") + Variants().boardFolder + "/";
    for (const std::string& f : {std::string("CodeGenerated/"), board, board + project + "/"}) expected.push_back(f);
    std::sort(expected.begin(), expected.end());
    user.CancelFileDialog();
    user.Click(panel->ButtonGen);
    EXPECT_FALSE(panel->LastGenerateSucceeded());
    EXPECT_EQ(user.fileDialogs.size(), 1u);
    EXPECT_TRUE(user.boxes.empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(FolderTree(), expected);
}

TEST_P(KitPanelTest, LeftControlAtGenerateRunsABatchOnlyOnItsVariant) {
    Start();
    const std::string project = panel->EditProjectName->Text();
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "out/"));
    user.HoldLeftControl(true);
    user.AnswerFileDialog(dir.path() + "out/" + project + ".qpf");
    user.Click(panel->ButtonGen);
    const auto texts = BoxTexts();
    const bool success = std::count(texts.begin(), texts.end(), testing_support::SuccessText(dir.path() + "out/")) > 0;
    if (Variants().bBatch) {
        EXPECT_EQ(user.beeps, FrameRoles::BatchBeeps(*panel) ? 1 : 0);
        EXPECT_FALSE(success);
        EXPECT_EQ(panel->EditProjectName->Text(), project);
    } else {
        EXPECT_EQ(user.beeps, 0);
        EXPECT_TRUE(panel->LastGenerateSucceeded()) << ::testing::PrintToString(texts);
        EXPECT_EQ(success, Variants().bSuccessBox);
        EXPECT_TRUE(platform::FileExists(dir.path() + "out/" + project + ".qsf"));
    }
}

// The captions of Save, Load and Generate, as each board's layout gives
// them: some panels end them in "...", some do not, some only two of them.
TEST_P(KitPanelTest, SaveLoadAndGenerateCarryTheirLayoutsCaptions) {
    enum Style { Plain, Dotted, DottedButGenerate };
    const std::pair<Style, std::vector<int>> styles[] = {
        {Plain, {MAINBOARD_VORNEL, MAINBOARD_QUASSET, MAINBOARD_LUMBRIN, MAINBOARD_PELLAVO, MAINBOARD_TINDREL,
                 MAINBOARD_BRENVIK, MAINBOARD_FENNICK, MAINBOARD_ORVALE, MAINBOARD_MARRICK, MAINBOARD_TOVRELLE,
                 MAINBOARD_SPINDRA, MAINBOARD_KETTERIN, MAINBOARD_JUNIVAR, MAINBOARD_PRAVELLE, MAINBOARD_THRENVIK,
                 MAINBOARD_FRISANDE, MAINBOARD_LAVENROD, MAINBOARD_RUSKETH, MAINBOARD_CENDROW}},
        {Dotted, {MAINBOARD_MORVAST, MAINBOARD_CALVENNA, MAINBOARD_GALLOWYN, MAINBOARD_OSTRIVO, MAINBOARD_KELMARIN,
                  MAINBOARD_PASTOVIN, MAINBOARD_SORREVAN, MAINBOARD_MALVORO, MAINBOARD_GORRIVENT}},
        {DottedButGenerate,
         {MAINBOARD_SKELLAN, MAINBOARD_RESSIK, MAINBOARD_WENDARO, MAINBOARD_DREVALT, MAINBOARD_HOLVENNE}},
    };
    const auto row = std::find_if(std::begin(styles), std::end(styles), [&](const auto& r) {
        return std::count(r.second.begin(), r.second.end(), GetParam()) > 0;
    });
    ASSERT_NE(row, std::end(styles)) << "a panel without a row";
    const std::string dots = row->first == Plain ? "" : "...";
    Start();
    EXPECT_EQ(panel->ButtonSave->Caption(), "Save Setting" + dots);
    EXPECT_EQ(panel->ButtonLoad->Caption(), "Load Setting" + dots);
    EXPECT_EQ(panel->ButtonGen->Caption(), row->first == Dotted ? "Generate..." : "Generate");
}

INSTANTIATE_TEST_SUITE_P(Panels, KitPanelTest, ::testing::ValuesIn(PanelBoardIds()), BoardParamName);
