// The panel frame on every board with a panel: start-up and default.cfg,
// the settings files, the save point, colour and buttons by variant, and
// the Generate road with its boxes, its cancel and the left Control key.
#include "support/KitFixture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/UI_Selector.h"
#include "support/FileBytes.h"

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
    testing_support::RemoveFile(DefaultCfg());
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
        testing_support::RemoveFile(DefaultCfg());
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

// The dialog opens in the project's folder, made for it; cancelled, none of
// the folders made stays.
TEST_P(KitPanelTest, GenerateCancelledInTheProjectDialogLeavesNoFolder) {
    Start();
    const std::string project = panel->EditProjectName->Text();
    const auto expected = FolderTree();
    const std::string board = std::string("CodeGenerated/") + Variants().boardFolder + "/";
    user.CancelFileDialog();
    user.Click(panel->ButtonGen);
    EXPECT_FALSE(panel->LastGenerateSucceeded());
    ASSERT_EQ(user.fileDialogs.size(), 1u);
    EXPECT_EQ(user.fileDialogs[0].initialDir, dir.path() + board + project + "/");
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
        {Plain,
         {MAINBOARD_VORNEL, MAINBOARD_QUASSET, MAINBOARD_LUMBRIN, MAINBOARD_PELLAVO, MAINBOARD_TINDREL,
          MAINBOARD_BRENVIK, MAINBOARD_FENNICK, MAINBOARD_ORVALE, MAINBOARD_MARRICK, MAINBOARD_TOVRELLE,
          MAINBOARD_SPINDRA, MAINBOARD_KETTERIN, MAINBOARD_JUNIVAR, MAINBOARD_PRAVELLE, MAINBOARD_THRENVIK,
          MAINBOARD_FRISANDE, MAINBOARD_LAVENROD, MAINBOARD_RUSKETH, MAINBOARD_CENDROW}},
        {Dotted,
         {MAINBOARD_MORVAST, MAINBOARD_CALVENNA, MAINBOARD_GALLOWYN, MAINBOARD_OSTRIVO, MAINBOARD_KELMARIN,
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

// ---- failures that the user is told of -----------------------------------------------------

// A few panels stand for the frame's three save points and its kinds of
// settings object: Fennick (destructor, plain record), Gallowyn (close
// handler, success box), Malvoro (close handler, settings class).
class KitFailureTest : public KitPanelTest {
protected:
    testing_support::FileSeams seams;
    // The write of `target` fails half-way, as on a full disk.
    void FailWriting(const std::string& target) {
        seams.WriteFault([target](const std::string& path) { return path == target ? ENOSPC : 0; });
    }
    static std::string NoSpace(const std::string& file) {
        return "Cannot write file \"" + file + "\". " + std::strerror(ENOSPC) + ".";
    }
    // The boxes shown, as (text, detail).
    std::vector<std::pair<std::string, std::string>> Boxes() const {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& b : user.boxes) {
            EXPECT_EQ(b.type, platform::MsgType::Error) << b.text;
            v.emplace_back(b.text, b.detail);
        }
        return v;
    }
};

// One failed write is the boxes the writers and the panel show, no box
// more; the file and the system's reason are the detail of the first.
TEST_P(KitFailureTest, AFailedWriteAtGenerateShowsTheFileAndTheReasonInItsBox) {
    Start();
    const std::string project = panel->EditProjectName->Text();
    const std::string out = dir.path() + "out/";
    ASSERT_TRUE(platform::ForceDirectories(out));
    const std::string failed = "Failed to generate Quartus project: " + project + ".qpf.";
    // A failure for want of room says so of the folder, and that nothing has been changed.
    const auto full = [&](const std::string& file) {
        return NoSpace(file) + " The disk holding the folder \"" + platform::WithoutTrailingSeparator(out) +
               "\" is full; nothing of the project has been changed.";
    };
    const struct {
        const char* ext;
        std::vector<std::pair<std::string, std::string>> boxes;
    } cases[] = {
        {".qpf", {{"Failed to create file " + project + ".qpf", full(out + project + ".qpf")}, {failed, ""}}},
        {".v", {{"Failed to create file " + project + ".v", full(out + project + ".v")}, {failed, ""}}},
        {".htm", {{"Failed to create file " + project + ".htm", full(out + project + ".htm")}, {failed, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        user.ClearRecord();
        FailWriting(out + project + c.ext);
        user.AnswerFileDialog(out + project + ".qpf");
        user.Click(panel->ButtonGen);
        EXPECT_FALSE(panel->LastGenerateSucceeded());
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_TRUE(user.exceptions.empty()) << ::testing::PrintToString(user.exceptions);
        EXPECT_TRUE(testing_support::FilesIn(out).empty());
    }
}

TEST_P(KitFailureTest, AFailedSettingsSaveNamesTheFileInItsBox) {
    Start();
    FailWriting(dir.path() + "mine.cfg");
    user.AnswerFileDialog(dir.path() + "mine.cfg");
    user.Click(panel->ButtonSave);
    EXPECT_EQ(Boxes(), (std::vector<std::pair<std::string, std::string>>{
                           {"Failed to write file.", NoSpace(dir.path() + "mine.cfg")}}));
    EXPECT_TRUE(user.exceptions.empty());
}

// Exit in a program folder where default.cfg cannot be written: the
// settings box, naming default.cfg, once.
TEST_P(KitFailureTest, ExitNamesDefaultCfgWhenItCannotBeWritten) {
    struct Case {
        const char* how;
        std::string text;
        std::string reasonStart;
    };
    const Case cases[] = {
        {"short write", "Failed to write file.", NoSpace(DefaultCfg())},
        {"no file can be made", "Failed to create file.", "Cannot create file \"" + DefaultCfg() + "\". "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Start();
        user.ClearRecord();
        if (c.text == "Failed to write file.") {
            FailWriting(DefaultCfg());
        } else {
            // Every temporary name the save may try is taken by a folder.
            seams.TempNames([] { return std::string("taken"); });
            ASSERT_TRUE(platform::ForceDirectories(dir.path() + "taken"));
        }
        user.Click(panel->ButtonExit);
        End();
        ASSERT_EQ(user.boxes.size(), 1u) << ::testing::PrintToString(BoxTexts());
        EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
        EXPECT_EQ(user.boxes[0].text, c.text);
        EXPECT_EQ(user.boxes[0].detail.rfind(c.reasonStart, 0), 0u) << user.boxes[0].detail;
        EXPECT_TRUE(user.exceptions.empty());
        EXPECT_FALSE(platform::FileExists(DefaultCfg()));
        seams.WriteFault(nullptr);
        seams.TempNames(nullptr);
    }
}

// A project folder that cannot be made is told before the project dialog,
// which opens all the same, so that another folder can be chosen.
TEST_P(KitFailureTest, AProjectFolderThatCannotBeMadeIsToldAndTheDialogStillOpens) {
    ASSERT_TRUE(platform::WriteWholeFile(dir.path() + "CodeGenerated", "a file in the folder's place"));
    Start();
    const std::string project = panel->EditProjectName->Text();
    const std::string folder = dir.path() + "CodeGenerated/" + Variants().boardFolder + "/" + project + "/";
    // The file in the way is named, not the system's "File exists".
    const std::string told = "Cannot create folder \"" + platform::WithoutTrailingSeparator(folder) + "\": \"" +
                             dir.path() + "CodeGenerated\" is a file, not a folder.";
    user.CancelFileDialog();
    user.Click(panel->ButtonGen);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
    EXPECT_EQ(user.boxes[0].text, told);
    EXPECT_EQ(user.fileDialogs.size(), 1u);

    user.ClearRecord();
    ASSERT_TRUE(platform::ForceDirectories(dir.path() + "elsewhere/"));
    user.AnswerFileDialog(dir.path() + "elsewhere/" + project + ".qpf");
    user.Click(panel->ButtonGen);
    EXPECT_TRUE(panel->LastGenerateSucceeded());
    EXPECT_EQ(user.boxes.front().text, told);
    EXPECT_TRUE(platform::FileExists(dir.path() + "elsewhere/" + project + ".qpf"));
}

INSTANTIATE_TEST_SUITE_P(Panels, KitFailureTest,
                         ::testing::Values(int{MAINBOARD_FENNICK}, int{MAINBOARD_GALLOWYN}, int{MAINBOARD_MALVORO}),
                         BoardParamName);
