// Settings files, default.cfg, the settings dialogs, the card lists and the
// project-file dialog of both settings families.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <vector>

#include "forms/ScriptedUser.h"
#include "generate/ProjectName.h"
#include "model/Connector.h"
#include "model/DaughterBoard.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "settings/ConfigBase.h"
#include "settings/Configboard.h"
#include "settings/SettingsDialogs.h"
#include "support/TestSupport.h"

namespace {

#pragma pack(push, 1)
// A record with the common head, of the Rusketh's length.
struct RUSKETH_LIKE_CONFIG {
    // Id, type and two reserved bytes put Size at offset 4, and 8 + 128 + 136 makes 272 bytes.
    // Records are loaded and saved as these raw bytes, so the member order and packing are the
    // file format.
    uint8_t BoardId;
    uint8_t nBoardType;
    uint8_t reserved[2];
    int32_t Size;
    char szProjectName[128];
    uint8_t fields[136];
};
// The Frisande head: size first.
struct FRISANDE_LIKE_CONFIG {
    // Size fills offsets 0 to 3, the id follows at 4 and the name starts at 5; 5 + 128 + 139 is
    // again 272.
    int32_t Size;
    uint8_t BoardId;
    char szProjectName[128];
    uint8_t fields[139];
};
#pragma pack(pop)
// The lengths have to be equal, or the test in which the two records refuse each other would pass
// on file length alone and say nothing about the head.
static_assert(sizeof(RUSKETH_LIKE_CONFIG) == 272 && sizeof(FRISANDE_LIKE_CONFIG) == 272);
// An odd offset for the name shows that the packing is in force.
static_assert(offsetof(FRISANDE_LIKE_CONFIG, szProjectName) == 5);

// In the byte strings expected below these ids appear as 0x32 and 0x1e.
constexpr uint8_t kRusketh = 50, kFrisande = 30;
// The id's offset comes first and the size's second, here 4 and 0.
constexpr TRecordHead kSizeFirst{offsetof(FRISANDE_LIKE_CONFIG, BoardId), offsetof(FRISANDE_LIKE_CONFIG, Size)};

// The overrides are inert, because these tests use only the record, its files, its last folder and
// its card list.
class TConfigFrisandeLike : public TConfigBoardRecord<FRISANDE_LIKE_CONFIG> {
public:
    TConfigFrisandeLike() : TConfigBoardRecord(kFrisande, kSizeFirst) {}
    std::string ExtraQsfText() override { return {}; }
    std::string ExtraVerilogText() override { return {}; }
    bool ExportVerilogIP(const std::string&, std::string*) override { return true; }
};

// The length is passed along because records are full of zero bytes, and a plain C string would
// end at the first of them.
std::string Bytes(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// Starts from a zeroed record, so that later byte comparisons are fixed, and sets one byte behind
// the name so that a lost tail shows when whole records are compared.
RUSKETH_LIKE_CONFIG RuskethRecord(const char* name) {
    RUSKETH_LIKE_CONFIG r{};
    r.BoardId = kRusketh;
    r.Size = sizeof r;
    SetFieldText(r.szProjectName, name);
    r.fields[0] = 7;
    return r;
}

// Each test gets a folder of its own that also poses as the program's folder, so default.cfg is
// written there. The scripted user records boxes and file dialogs and supplies the dialogs'
// answers.
class SettingsTest : public ::testing::Test {
protected:
    forms::ScriptedUser user;
    testing_support::TempDir dir;
    void SetUp() override { platform::SetExeFolder(dir.path()); }
    void TearDown() override { platform::SetExeFolder(""); }
    // The name is joined on directly, so dir.path() has to end in a slash. The path is returned
    // even if writing failed; the test is then marked as failed but runs on.
    std::string Write(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(platform::WriteWholeFile(dir.path() + name, bytes));
        return dir.path() + name;
    }
};

TEST_F(SettingsTest, LoadTakesOnlyAWholeRecordOfThisBoard) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    const RUSKETH_LIKE_CONFIG good = RuskethRecord("good");
    // The two cases of wrong length made from this are 271 and 273 bytes long, one on either side
    // of 272.
    const std::string whole = Bytes(&good, sizeof good);
    RUSKETH_LIKE_CONFIG otherBoard = good;
    // Length and Size stay right, so only the id, 4 in place of 50, can cause the refusal.
    otherBoard.BoardId = 4;
    RUSKETH_LIKE_CONFIG wrongSize = good;
    // The file still has 272 bytes and the right id; only the size in its head disagrees.
    wrongSize.Size = 416;
    struct Case {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"empty", ""},
        {"one byte short", whole.substr(1)},
        {"one byte long", whole + '\0'},
        {"another board's record of the same length", Bytes(&otherBoard, sizeof otherBoard)},
        {"a head giving another size", Bytes(&wrongSize, sizeof wrongSize)},
    };
    // Load is handed the live record to fill, so "before" must still be there after each refusal.
    // A load that copied first and checked afterwards would lose it.
    s.m_Config = RuskethRecord("before");
    for (const Case& c : refused) {
        EXPECT_FALSE(s.Load(&s.m_Config, Write("x.cfg", c.bytes))) << c.what;
        EXPECT_EQ(FieldText(s.m_Config.szProjectName), "before") << c.what;
    }
    EXPECT_FALSE(s.Load(&s.m_Config, dir.path() + "missing.cfg"));
    platform::CreateDir(dir.path() + "folder.cfg");
    EXPECT_FALSE(s.Load(&s.m_Config, dir.path() + "folder.cfg"));
    // A FIFO put in the file's place is not waited on, nor one a link leads to.
    ASSERT_EQ(mkfifo((dir.path() + "fifo.cfg").c_str(), 0644), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and none comes here, so a
    // Load that simply opened it would hang the test instead of failing it.
    EXPECT_FALSE(s.Load(&s.m_Config, dir.path() + "fifo.cfg"));
    std::filesystem::create_symlink(dir.path() + "fifo.cfg", dir.path() + "to-fifo.cfg");
    EXPECT_FALSE(s.Load(&s.m_Config, dir.path() + "to-fifo.cfg"));
    // A refused load shows no box and only returns false, unlike the failed saves further down.
    EXPECT_TRUE(user.boxes.empty());

    EXPECT_TRUE(s.Load(&s.m_Config, Write("x.cfg", whole)));
    // Comparing all 272 bytes also covers the head and the byte set behind the name.
    EXPECT_EQ(Bytes(&s.m_Config, sizeof s.m_Config), whole);
    // A record the user chose through a link loads as the file itself.
    const RUSKETH_LIKE_CONFIG linked = RuskethRecord("linked");
    Write("real.cfg", Bytes(&linked, sizeof linked));
    std::filesystem::create_symlink(dir.path() + "real.cfg", dir.path() + "link.cfg");
    EXPECT_TRUE(s.Load(&s.m_Config, dir.path() + "link.cfg"));
    EXPECT_EQ(FieldText(s.m_Config.szProjectName), "linked");
}

TEST_F(SettingsTest, FrisandeAndRuskethRecordsOfEqualLengthRefuseEachOther) {
    const RUSKETH_LIKE_CONFIG rusketh = RuskethRecord("r");
    const std::string ruskethFile = Write("r.cfg", Bytes(&rusketh, sizeof rusketh));
    TConfigFrisandeLike frisande;
    // Read with the size-first head, this file's first bytes 32 00 00 00 give a Size of 50, and
    // byte 4, 0x10, gives id 16, where 272 and 30 are needed.
    EXPECT_FALSE(frisande.Load(ruskethFile));

    SetFieldText(frisande.m_Config.szProjectName, "f");
    // Only the name was set here; the head checked below is there because the save stamps it.
    ASSERT_TRUE(frisande.Save(dir.path() + "f.cfg"));
    const std::string saved = testing_support::ReadFile(dir.path() + "f.cfg");
    ASSERT_EQ(saved.size(), 272u);
    EXPECT_EQ(saved.substr(0, 5), std::string("\x10\x01\0\0\x1e", 5));  // Size 272, then BoardId 30
    TConfigBase<RUSKETH_LIKE_CONFIG> rusk(kRusketh);
    // The other way round, byte 0 is 0x10, so the id reads as 16 and not 50. Bytes 4 to 7 are 1e
    // 66 00 00, which would be a Size of 26142.
    EXPECT_FALSE(rusk.Load(&rusk.m_Config, dir.path() + "f.cfg"));
    TConfigFrisandeLike again;
    EXPECT_TRUE(again.Load(dir.path() + "f.cfg"));
    EXPECT_EQ(FieldText(again.m_Config.szProjectName), "f");
}

TEST_F(SettingsTest, SaveStampsTheBoardIdAndSize) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    // A record straight from zeroed defaults carries no head yet.
    SetFieldText(s.m_Config.szProjectName, "abc");
    ASSERT_TRUE(s.SaveDefault());
    const std::string saved = testing_support::ReadFile(dir.path() + "default.cfg");
    ASSERT_EQ(saved.size(), 272u);
    // 0x32 is id 50, the type and reserved bytes stay zero, and 10 01 00 00 is 0x110, or 272,
    // lowest byte first. The explicit length keeps the zeros in the expected string.
    EXPECT_EQ(saved.substr(0, 8), std::string("\x32\0\0\0\x10\x01\0\0", 8));
    EXPECT_EQ(saved.substr(8, 4), std::string("abc\0", 4));
    TConfigBase<RUSKETH_LIKE_CONFIG> t(kRusketh);
    // Without the stamped head this second object would refuse the file.
    EXPECT_TRUE(t.LoadDefault());
    // Saved again over a private record, it stays private.
    ASSERT_EQ(chmod(DefaultSettingsPath().c_str(), 0600), 0);
    // A save that puts a newly made file in the old one's place has to carry the old permission
    // bits over, or a 0600 record could become readable to others.
    ASSERT_TRUE(s.SaveDefault());
    EXPECT_EQ(std::filesystem::status(DefaultSettingsPath()).permissions(), std::filesystem::perms(0600));
}

TEST_F(SettingsTest, LoadDefaultWithoutAFileIsFalse) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    EXPECT_FALSE(s.LoadDefault());
    TConfigFrisandeLike f;
    EXPECT_FALSE(f.LoadDefault());
}

// A settings file the user made read-only is never replaced: not by Save
// Setting, nor by default.cfg's save point, in either settings family.
TEST_F(SettingsTest, AReadOnlySettingsFileIsNotReplaced) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    s.m_Config = RuskethRecord("first");
    const std::string cfg = dir.path() + "mine.cfg";
    ASSERT_TRUE(s.Save(&s.m_Config, cfg));
    ASSERT_TRUE(s.SaveDefault());
    // Renaming over a file needs write permission on its folder, not on the file, so 0444 alone
    // does not stop a save that goes through a temporary file. The save has to look at the
    // target's own bits.
    ASSERT_EQ(chmod(cfg.c_str(), 0444), 0);
    ASSERT_EQ(chmod(DefaultSettingsPath().c_str(), 0444), 0);
    // One copy serves for both files, since both were saved from the same record.
    const std::string before = testing_support::ReadFile(cfg);
    SetFieldText(s.m_Config.szProjectName, "second");
    EXPECT_FALSE(s.Save(&s.m_Config, cfg));
    EXPECT_FALSE(s.SaveDefault());
    TConfigFrisandeLike f;
    EXPECT_FALSE(f.Save(cfg));
    for (const std::string& file : {cfg, DefaultSettingsPath()}) {
        EXPECT_EQ(testing_support::ReadFile(file), before) << file;
        EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0444)) << file;
    }
    // One box each for Save, SaveDefault and the Frisande save.
    ASSERT_EQ(user.boxes.size(), 3u);
    for (const auto& box : user.boxes) EXPECT_EQ(box.text, "Failed to write file.");
    // Exactly these two names also means that no temporary file was left behind.
    EXPECT_EQ(testing_support::FilesIn(dir.path()), (std::vector<std::string>{"default.cfg", "mine.cfg"}));
}

TEST_F(SettingsTest, FailedSaveShowsItsBoxAndKeepsThePreviousFile) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    s.m_Config = RuskethRecord("first");
    ASSERT_TRUE(s.SaveDefault());
    const std::string before = testing_support::ReadFile(DefaultSettingsPath());
    // A folder at every name the save may give its temporary file makes the save fail.
    testing_support::FileSeams seams;
    // Each temporary name handed out is the same, so a retry under another name cannot rescue the
    // save.
    seams.TempNames([] { return std::string("taken"); });
    // The temporary file is made in the target's own folder, here the program's, so that is where
    // the name has to be blocked.
    platform::CreateDir(platform::ExeFolder() + "taken");
    SetFieldText(s.m_Config.szProjectName, "second");
    EXPECT_FALSE(s.SaveDefault());
    EXPECT_EQ(testing_support::ReadFile(DefaultSettingsPath()), before);
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].type, platform::MsgType::Error);
    EXPECT_EQ(user.boxes[0].text, "Failed to create file.");
    // The box's text names no file; its detail names it and the reason.
    EXPECT_EQ(user.boxes[0].detail.rfind("Cannot create file \"" + DefaultSettingsPath() + "\". ", 0), 0u)
        << user.boxes[0].detail;

    // This fails for a different reason, a missing folder, so the whole detail is known: the path
    // and then the system's text for ENOENT.
    EXPECT_FALSE(s.Save(&s.m_Config, dir.path() + "no/such/folder/x.cfg"));
    EXPECT_EQ(user.LastBoxText(), "Failed to create file.");
    EXPECT_EQ(user.boxes.back().detail,
              "Cannot create file \"" + dir.path() + "no/such/folder/x.cfg\". " + std::strerror(ENOENT) + ".");
    // A failed save reaches the user as a box and the caller as false, not as an exception.
    EXPECT_TRUE(user.exceptions.empty());
    TConfigFrisandeLike f;
    EXPECT_FALSE(f.Save(dir.path() + "no/such/folder/x.cfg"));
    // The failed SaveDefault, Save and Frisande save have each added one box.
    EXPECT_EQ(user.boxes.size(), 3u);
}

TEST_F(SettingsTest, SettingsDialogsKeepTheLastFolderAndTheirFileName) {
    TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
    s.m_LastDir = dir.path();
    s.m_Config = RuskethRecord("mine");
    forms::TOpenDialog open;
    forms::TSaveDialog save;
    // The same dialog object also serves project files, so it can arrive with a name of the wrong
    // kind.
    save.FileName = "left.qpf";

    // The answer is queued before the call, because the dialog takes it as soon as it opens.
    user.CancelFileDialog();
    EXPECT_FALSE(SaveWithDialog(s, &save));
    // Cancelling leaves the remembered folder alone; only a confirmed name moves it.
    EXPECT_EQ(s.m_LastDir, dir.path());
    ASSERT_EQ(user.fileDialogs.size(), 1u);
    const auto& d = user.fileDialogs[0];
    EXPECT_EQ(d.kind, forms::TFileDialog::Kind::Save);
    EXPECT_EQ(d.initialDir, dir.path());
    EXPECT_EQ(d.filter, "Board Configuration Files (*.cfg)|*.CFG");
    EXPECT_EQ(d.filterIndex, 1);
    EXPECT_EQ(d.defaultExt, "cfg");
    // A project file's name left in the shared dialog is offered as a settings file's.
    EXPECT_EQ(d.fileName, "left.cfg");
    EXPECT_TRUE(d.overwritePrompt);

    platform::CreateDir(dir.path() + "sub");
    // The answer has no extension; the dialog's default one makes it saved.cfg.
    user.AnswerFileDialog(dir.path() + "sub/saved");
    EXPECT_TRUE(SaveWithDialog(s, &save));
    EXPECT_TRUE(platform::FileExists(dir.path() + "sub/saved.cfg"));
    EXPECT_EQ(s.m_LastDir, dir.path() + "sub/");

    // Confirming a file that does not load still moves the folder.
    platform::CreateDir(dir.path() + "other");
    // Five bytes cannot be a 272-byte record, so this load is bound to be refused.
    Write("other/bad.cfg", "short");
    user.AnswerFileDialog(dir.path() + "other/bad.cfg");
    // Makes memory differ from the saved file, which still holds "mine". The checks below can then
    // tell a refused load from one that really read the file.
    SetFieldText(s.m_Config.szProjectName, "changed");
    EXPECT_FALSE(LoadWithDialog(s, &open));
    EXPECT_EQ(s.m_LastDir, dir.path() + "other/");
    EXPECT_EQ(FieldText(s.m_Config.szProjectName), "changed");
    user.CancelFileDialog();
    EXPECT_FALSE(LoadWithDialog(s, &open));
    EXPECT_EQ(s.m_LastDir, dir.path() + "other/");
    // The folder of the refused file is where the next dialog starts.
    EXPECT_EQ(user.fileDialogs.back().initialDir, dir.path() + "other/");

    user.AnswerFileDialog(dir.path() + "sub/saved.cfg");
    EXPECT_TRUE(LoadWithDialog(s, &open));
    EXPECT_EQ(FieldText(s.m_Config.szProjectName), "mine");
    // This covers the refused bad.cfg as well: the dialog route adds no box of its own.
    EXPECT_TRUE(user.boxes.empty());

    TConfigFrisandeLike f;
    user.CancelFileDialog();
    EXPECT_FALSE(LoadWithDialog(f, &open));
    // The last folder belongs to the settings object, not to the dialog, so a new object starts
    // with none although the same dialog has just been used elsewhere.
    EXPECT_EQ(f.m_LastDir, "");
}

TEST(RecordTextTest, FieldsAreReadWithinTheirWidth) {
    char field[8];
    std::memset(field, 'x', sizeof field);  // no terminating zero, as a foreign file may have it
    EXPECT_EQ(FieldText(field), "xxxxxxxx");
    // Seven characters and the closing zero fit in eight bytes, so the text is cut after "too
    // lon".
    SetFieldText(field, "too long for it");
    EXPECT_EQ(FieldText(field), "too lon");
    EXPECT_EQ(field[7], '\0');
    SetFieldText(field, "ab");
    // The whole rest of the field is zeroed, not just the byte after the text. Otherwise the tail
    // of "too lon" would remain and be saved with the record.
    EXPECT_EQ(std::string(field, 8), std::string("ab\0\0\0\0\0\0", 8));
}

TEST(CardListTest, ListsHoldTheCardsOfTheirConnector) {
    struct Row {
        uint8_t type;
        // A connector with transceivers can take more cards: the Tarvel list grows from 7 ids to
        // 10. For HSMC at 3.3 V the flag changes nothing.
        bool xcvr;
        // The voltage narrows the list: HSMC without transceivers has 20 ids at 2.5 V, 5 at 3.3 V
        // and 2 at 1.8 V.
        uint8_t voltage;
        // The order counts too, since the vectors are compared element by element; each list
        // starts with 0.
        std::vector<int> ids;
    } rows[] = {
        {CONNECTOR_TARVEL, false, VOLTAGE_2V5, {0, 5, 6, 7, 8, 15, 20}},
        {CONNECTOR_TARVEL, true, VOLTAGE_2V5, {0, 5, 6, 7, 8, 15, 20, 21, 22, 23}},
        {CONNECTOR_GPIO40, false, VOLTAGE_3V3, {0, 1, 12, 13, 54, 61, 62, 65, 66, 73}},
        {CONNECTOR_GPIO80, false, VOLTAGE_3V3, {0, 1, 11, 12, 13, 54, 61, 62, 65, 66, 73}},
        {CONNECTOR_HSMC, false, VOLTAGE_2V5, {0,  2,  6,  7,  8,  10, 14, 17, 18, 19,
                                              27, 28, 29, 31, 32, 33, 35, 36, 55, 60}},
        {CONNECTOR_HSMC, true, VOLTAGE_2V5, {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22,
                                             23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 55, 60}},
        {CONNECTOR_HSMC, false, VOLTAGE_3V3, {0, 17, 56, 57, 58}},
        {CONNECTOR_HSMC, true, VOLTAGE_3V3, {0, 17, 56, 57, 58}},
        {CONNECTOR_HSMC, false, VOLTAGE_1V8, {0, 17}},
        {CONNECTOR_HSMC, true, VOLTAGE_1V5, {0, 17}},
        {CONNECTOR_FMC_HPC, false, VOLTAGE_2V5, {0, 41, 43, 45, 49, 52, 53, 75}},
        {CONNECTOR_FMC_HPC, true, VOLTAGE_2V5, {0, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 75}},
        {CONNECTOR_FMC_LPC, true, VOLTAGE_2V5, {0, 40, 45, 46, 47, 49, 52, 75}},
        {CONNECTOR_DRELL_2x6, false, VOLTAGE_2V5, {0, 71, 72}},
    };
    for (const Row& r : rows) {
        TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
        s.BuildCardList(CONNECTOR_GPIO40, true, VOLTAGE_3V3);  // rebuilt from nothing below
        s.BuildCardList(r.type, r.xcvr, r.voltage);
        // Only the first m_nCardNum entries are the list; whatever lies behind them is not looked
        // at.
        std::vector<int> got(s.m_CardIds, s.m_CardIds + s.m_nCardNum);
        EXPECT_EQ(got, r.ids) << "type " << int(r.type) << " xcvr " << r.xcvr << " voltage " << int(r.voltage);
        TConfigFrisandeLike f;
        // Both settings families must give the same lists.
        f.BuildCardList(r.type, r.xcvr, r.voltage);
        EXPECT_EQ(std::vector<int>(f.m_CardIds, f.m_CardIds + f.m_nCardNum), r.ids);
    }
}

TEST_F(SettingsTest, ExportResourceWritesOrKeepsThePreviousFile) {
    // Registered in capitals and asked for in small letters below, so the lookup has to ignore
    // case.
    platform::SetResourceOverride("TEST_IP_VERILOG", "module t; endmodule\n");
    // The folder ip does not exist yet; the export makes this one missing level. The path a/b
    // further down lacks two levels and is refused.
    const std::string file = dir.path() + "ip/t.v";
    EXPECT_TRUE(TConfigBoard::ExportResource(file, "test_ip_verilog"));
    EXPECT_EQ(testing_support::ReadFile(file), "module t; endmodule\n");
    // The resource has to be found before the target is opened for writing, or an unknown name
    // would empty the earlier export.
    EXPECT_FALSE(TConfigBoard::ExportResource(file, "NO_SUCH_RESOURCE"));
    EXPECT_EQ(testing_support::ReadFile(file), "module t; endmodule\n");
    EXPECT_FALSE(TConfigBoard::ExportResource(dir.path() + "a/b/t.v", "TEST_IP_VERILOG"));
    // Overrides outlive the test's own objects, so they are taken back for the tests that follow.
    platform::ClearResourceOverrides();
    EXPECT_TRUE(user.boxes.empty());
}

}  // namespace

// Save Setting writes where Load Setting reads: a name reached through links
// is saved into the file at their end, in its own folder, and every link
// stays as it was. A loop, a link to a file the user made read-only, or
// anything but a regular file at the name or at the links' end (a FIFO, a
// device, a folder) is refused with nothing changed.
TEST_F(SettingsTest, ARecordReachedThroughALinkIsSavedThroughIt) {
    struct Link {
        const char* name;
        // A relative text counts from the folder of the link itself, so ../real/a.cfg in mine
        // leads to real/a.cfg. The mark <abs> stands for the case's folder.
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Link> links;  // the first is the name saved at; none: the target itself
        const char* target;       // the file at the links' end, under the case's folder (or absolute)
        mode_t mode;              // its bits before the save; 0 for no file
        const char* detail;       // the refusal's detail, its path under the case's folder; null when saved
        // With "there" nothing is created: /dev/null exists already and is only compared before
        // and after the save.
        const char* made = "";    // what the target is instead of a file: "fifo", "folder" or one there already
    } cases[] = {
        {"a link to a private file", {{"mine/a.cfg", "<abs>real/a.cfg"}}, "real/a.cfg", 0600, nullptr},
        {"a relative link into another folder", {{"mine/a.cfg", "../real/a.cfg"}}, "real/a.cfg", 0640, nullptr},
        {"a chain of links", {{"mine/a.cfg", "b.cfg"}, {"mine/b.cfg", "../real/a.cfg"}}, "real/a.cfg", 0600, nullptr},
        {"a link to nothing makes its file", {{"mine/a.cfg", "../real/new.cfg"}}, "real/new.cfg", 0, nullptr},
        {"a loop",
         {{"mine/a.cfg", "b.cfg"}, {"mine/b.cfg", "a.cfg"}},
         "real/a.cfg",
         0600,
         "Cannot write file \"<abs>mine/a.cfg\". Too many levels of symbolic links."},
        {"a link to a read-only file",
         {{"mine/a.cfg", "../real/a.cfg"}},
         "real/a.cfg",
         0444,
         "Cannot replace file \"<abs>real/a.cfg\". The file is read-only."},
        {"a link to a FIFO",
         {{"mine/a.cfg", "../real/a.cfg"}},
         "real/a.cfg",
         0,
         "Cannot write file \"<abs>real/a.cfg\". It is not a regular file.",
         "fifo"},
        {"a FIFO under the name itself",
         {},
         "mine/a.cfg",
         0,
         "Cannot write file \"<abs>mine/a.cfg\". It is not a regular file.",
         "fifo"},
        {"a link to a device",
         {{"mine/a.cfg", "/dev/null"}},
         "/dev/null",
         0,
         "Cannot write file \"/dev/null\". It is not a regular file.",
         "there"},
        {"a link to a folder",
         {{"mine/a.cfg", "../real/a.cfg"}},
         "real/a.cfg",
         0,
         "Cannot write file \"<abs>real/a.cfg\". It is a folder.",
         "folder"},
    };
    const RUSKETH_LIKE_CONFIG old = RuskethRecord("old");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages name the linked file's folder as the system does, without links.
        const std::string root = std::filesystem::canonical(dir.path()).string() + "/case" + std::to_string(n++) + "/";
        // Replaces the first mark only and returns a text without one unchanged, as with
        // /dev/null.
        const auto abs = [&](std::string text) {
            if (const size_t at = text.find("<abs>"); at != std::string::npos) text.replace(at, 5, root);
            return text;
        };
        ASSERT_TRUE(platform::ForceDirectories(root + "mine") && platform::ForceDirectories(root + "real"));
        // Links may be made before their target exists, which the case of a link to nothing
        // depends on.
        for (const Link& l : c.links) std::filesystem::create_symlink(abs(l.text), root + l.name);
        const std::string made = c.target[0] == '/' ? c.target : root + c.target;
        if (std::string(c.made) == "fifo") {
            ASSERT_EQ(mkfifo(made.c_str(), 0600), 0);
        } else if (std::string(c.made) == "folder") {
            ASSERT_TRUE(platform::CreateDir(made));
        }
        struct stat was;
        // `was` is filled only when the case names a thing in the file's place; the comparison at
        // the end has the same condition.
        ASSERT_TRUE(!*c.made || lstat(made.c_str(), &was) == 0);
        if (c.mode) {
            ASSERT_TRUE(platform::WriteWholeFile(root + c.target, Bytes(&old, sizeof old)));
            // The bits are set after writing, because 0444 would otherwise block the test's own
            // write.
            ASSERT_EQ(chmod((root + c.target).c_str(), c.mode), 0);
        }
        const auto before = testing_support::Snapshot(root);
        // Boxes pile up over the cases, so each case counts from here.
        const size_t boxes = user.boxes.size();

        TConfigBase<RUSKETH_LIKE_CONFIG> s(kRusketh);
        s.m_Config = RuskethRecord("new");
        const std::string at = root + (c.links.empty() ? c.target : c.links[0].name);
        EXPECT_EQ(s.Save(&s.m_Config, at), c.detail == nullptr);
        // Starts as the state before the save, and a successful save replaces the target's entry
        // alone. A stray file or a link turned into a file then shows as a difference.
        auto expected = before;
        if (c.detail) {
            ASSERT_EQ(user.boxes.size(), boxes + 1);
            EXPECT_EQ(user.boxes.back().text, "Failed to write file.");
            EXPECT_EQ(user.boxes.back().detail, abs(c.detail));
        } else {
            EXPECT_EQ(user.boxes.size(), boxes);
            // Taken from the disk, so this entry always matches; that the right content was
            // written is shown by the load below.
            expected[c.target] = testing_support::ReadFile(root + c.target);
            TConfigBase<RUSKETH_LIKE_CONFIG> loaded(kRusketh);
            EXPECT_TRUE(loaded.Load(&loaded.m_Config, at));
            EXPECT_EQ(FieldText(loaded.m_Config.szProjectName), "new");
        }
        // Every link still has its text, the target alone changed, no hidden file is left.
        EXPECT_EQ(testing_support::Snapshot(root), expected);
        // What was there instead of a file is that very thing still.
        struct stat now;
        if (*c.made) {
            EXPECT_EQ(lstat(made.c_str(), &now), 0);
            // The same inode means the thing was not replaced by a new one of the same kind.
            EXPECT_EQ(now.st_ino, was.st_ino);
            EXPECT_EQ(now.st_mode, was.st_mode);
        }
        // Applies to refused saves as well: the looped case keeps 0600 and the read-only one 0444.
        if (c.mode) {
            EXPECT_EQ(std::filesystem::status(root + c.target).permissions(), std::filesystem::perms(c.mode));
        }
    }
}
