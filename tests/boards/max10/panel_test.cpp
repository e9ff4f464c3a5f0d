// The Pravelle and Threnvik panels driven as a user drives them: first
// start, the boxes and their outlines, the header block, the Pravelle's
// hidden revision and SMA ADC, the Threnvik's Drell card and Default
// Setting, files of the wrong board or length, the left Control key and
// the boxes after Generate.
#include <cstdint>
#include <filesystem>

#include "boards/max10/Max10Fixture.h"
#include "platform/Files.h"

using namespace max10_boards;
using testing_support::ReadFile;
using testing_support::RecordBytes;

namespace {

class PravellePanelTest : public Max10PanelTest<TFormPravelle> {
protected:
    void SetUp() override {
        Max10PanelTest::SetUp();
        Open(MAINBOARD_PRAVELLE);
    }
    // The record Save Setting writes, as a record.
    PRAVELLE_CONFIG Saved() {
        const std::string bytes = SavedRecord();
        PRAVELLE_CONFIG r{};
        EXPECT_EQ(bytes.size(), sizeof r);
        std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
        return r;
    }
};

class ThrenvikPanelTest : public Max10PanelTest<TFormThrenvik> {
protected:
    void SetUp() override {
        Max10PanelTest::SetUp();
        Open(MAINBOARD_THRENVIK);
    }
};

// A project folder the panel may create, and the files in it.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) files.push_back(e.path().string());
    return files;
}

}  // namespace

TEST_F(PravellePanelTest, FirstStartShowsTheDefaultsWithTheRevisionHidden) {
    EXPECT_EQ(SavedRecord(), RecordBytes(PravelleDefaults()));
    EXPECT_EQ(panel->Color(), kPanelColour);
    EXPECT_EQ(panel->ComboBoxBBB->Items(), (std::vector<std::string>{"None", "Default", "WIFI-BLE", "BBB Mode 7"}));
    EXPECT_EQ(panel->ComboBoxBoardRev->Items(), (std::vector<std::string>{"revision A", "revision B", "revision C"}));
    EXPECT_EQ(panel->ComboBoxBoardRev->ItemIndex(), 2);
    EXPECT_FALSE(panel->ComboBoxBoardRev->Visible());
    EXPECT_FALSE(panel->LabelRevision->Visible());
    EXPECT_FALSE(panel->CheckBoxSmaADC->Visible());
    EXPECT_EQ(panel->m_Controls.PanelBoard->Height(), 345 + 35);
    EXPECT_EQ(panel->ButtonDefaultSetting, nullptr);
    for (const char* s : {"BBB_P8", "BBB_P9", "MIPI", "DDR3", "SMA_ADC"}) EXPECT_FALSE(Shape(s)->Visible()) << s;
    EXPECT_FALSE(panel->ImageBBB->Visible());
    EXPECT_EQ(panel->EditProjectName->Text(), "PRAVELLE");
}

// Each box shows its own outline and sets its own byte.
TEST_F(PravellePanelTest, EachBoxDrivesItsOutlineAndByte) {
    struct Row {
        const char* box;
        const char* shape;
        size_t offset;
    } rows[] = {{"OSC", "OSC", 136},
                {"LED", "LED", 137},
                {"Button", "Button", 138},
                {"CapButton", "CapButton", 139},
                {"Switch", "Switch", 140},
                {"HdmiTx", "HdmiTx", 141},
                {"TempSensor", "TempSensor", 142},
                {"GSensor", "Gsensor", 143},
                {"Usb", "Usb", 144},
                {"MIPI", "MIPI", 145},
                {"Ethernet", "Ethernet", 146},
                {"SdCard", "SdCard", 147},
                {"DDR3", "DDR3", 148},
                {"Flash", "Flash", 149},
                {"Audio", "Audio", 150},
                {"LightSensor", "LightSensor", 152},
                {"HumiditySensor", "HumiditySensor", 153},
                {"PowerMonitor", "PowerMonitor", 154}};
    const std::string before = SavedRecord();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        const bool ticked = Box(r.box)->Checked();
        EXPECT_EQ(Shape(r.shape)->Visible(), ticked);
        user.Click(Box(r.box));
        EXPECT_EQ(Shape(r.shape)->Visible(), !ticked);
        std::string expected = before;
        expected[r.offset] = ticked ? 0 : 1;
        EXPECT_EQ(SavedRecord(), expected);
        user.Click(Box(r.box));
    }
    // The dotted outlines.
    for (const char* s : {"SdCard", "TempSensor", "Flash", "LightSensor"})
        EXPECT_EQ(Shape(s)->Pen().Style, forms::TPenStyle::Dot) << s;
    EXPECT_EQ(Shape("LED")->Pen().Style, forms::TPenStyle::Solid);
}

// The mode's picture stands for cards 68 to 70; both header outlines show
// for every mode but None, and the prefix is stored as typed.
TEST_F(PravellePanelTest, HeaderModesPicturesAndPrefix) {
    const char* pictures[] = {"", "BBB_DEFAULT_80_BITMAP", "BBB_WIFI_BLE_80_BITMAP", "BBB_MODE7_80_BITMAP"};
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        user.Choose(panel->ComboBoxBBB, e);
        EXPECT_EQ(Shape("BBB_P8")->Visible(), e != 0);
        EXPECT_EQ(Shape("BBB_P9")->Visible(), e != 0);
        EXPECT_EQ(panel->ImageBBB->Visible(), e != 0);
        if (e) {
            EXPECT_EQ(panel->ImageBBB->Picture(), pictures[e]);
        }
        EXPECT_EQ(Saved().nBbbMode, e);
    }
    user.Choose(panel->ComboBoxBBB, 2);
    user.Type(panel->EditPrefixBBB, "WL_");
    EXPECT_EQ(FieldText(Saved().szBbbPrefixName), "WL_");
    // The prefix names nothing: Generate keeps the table's names.
    ASSERT_TRUE(GenerateP());
    EXPECT_EQ(Qsf().find("WL_"), std::string::npos);
    EXPECT_NE(Qsf().find("-to WIFI_UART_RXD"), std::string::npos);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/")});

    // A prefix typed while None is chosen is saved but not shown again.
    user.Choose(panel->ComboBoxBBB, 0);
    user.Type(panel->EditPrefixBBB, "LOST_");
    const std::string saved = SavedRecord();
    EXPECT_EQ(FieldText(Saved().szBbbPrefixName), "LOST_");
    Load(WriteCfg("none.cfg", saved));
    EXPECT_EQ(panel->EditPrefixBBB->Text(), "");
}

// Whatever default.cfg holds, the panel starts on revision C without the
// SMA ADC; Load Setting brings either back until the panel is built again.
TEST_F(PravellePanelTest, RevisionAndSmaAdcComeOnlyFromALoadedFile) {
    PRAVELLE_CONFIG a = PravelleEverything();
    a.nBoardRevision = 0;
    a.bSmaAdc = 1;
    const std::string file = WriteCfg("a.cfg", RecordBytes(a));
    platform::WriteWholeFile(DefaultCfg(), RecordBytes(a));
    Open(MAINBOARD_PRAVELLE);
    EXPECT_EQ(panel->EditProjectName->Text(), "everything");
    EXPECT_EQ(panel->ComboBoxBoardRev->ItemIndex(), 2);
    EXPECT_FALSE(Shape("SMA_ADC")->Visible());
    PRAVELLE_CONFIG saved = Saved();
    EXPECT_EQ(saved.nBoardRevision, 2);
    EXPECT_EQ(saved.bSmaAdc, 0);
    ASSERT_TRUE(GenerateP());
    EXPECT_NE(Qsf().find("set_location_assignment PIN_A20 -to HDMI_TX_CLK"), std::string::npos);

    Load(file);
    EXPECT_EQ(panel->ComboBoxBoardRev->ItemIndex(), 0);
    EXPECT_TRUE(panel->CheckBoxSmaADC->Checked());
    EXPECT_TRUE(Shape("SMA_ADC")->Visible());
    saved = Saved();
    EXPECT_EQ(saved.nBoardRevision, 0);
    EXPECT_EQ(saved.bSmaAdc, 1);
    ASSERT_TRUE(GenerateP());
    EXPECT_NE(Qsf().find("set_location_assignment PIN_D6 -to HDMI_TX_CLK"), std::string::npos);
    EXPECT_NE(Qsf().find("-to GSENSOR_PD"), std::string::npos);
    // The close stores what the panel holds.
    user.Click(panel->ButtonExit);
    EXPECT_EQ(ReadFile(DefaultCfg()), RecordBytes(a));
}

// A mode or revision outside its list (a file can hold any value) selects
// no entry: both header outlines show without a picture, beside the file's
// prefix; Save Setting keeps the mode as 255 and the revision as -1, which
// the definition builds as mode 7 and revision C. An entry chosen then is
// kept as usual.
TEST_F(PravellePanelTest, ValuesOutsideTheListsSelectNoEntry) {
    const struct {
        uint8_t mode;
        int32_t revision;
    } cases[] = {{200, 7}, {4, -1}, {255, 3}, {200, INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.mode} << " " << c.revision);
        PRAVELLE_CONFIG r = PravelleEverything();
        r.nBbbMode = c.mode;
        r.nBoardRevision = c.revision;
        Load(WriteCfg("odd.cfg", RecordBytes(r)));
        EXPECT_EQ(panel->ComboBoxBBB->ItemIndex(), -1);
        EXPECT_EQ(panel->ComboBoxBBB->Text(), "");
        EXPECT_EQ(panel->ComboBoxBoardRev->ItemIndex(), -1);
        EXPECT_TRUE(Shape("BBB_P8")->Visible());
        EXPECT_TRUE(Shape("BBB_P9")->Visible());
        EXPECT_FALSE(panel->ImageBBB->Visible());
        EXPECT_EQ(panel->EditPrefixBBB->Text(), "BBB_");
        PRAVELLE_CONFIG saved = Saved();
        EXPECT_EQ(saved.nBbbMode, 255);
        EXPECT_EQ(saved.nBoardRevision, -1);
        // The rest of the record goes back as it came.
        saved.nBbbMode = r.nBbbMode;
        saved.nBoardRevision = r.nBoardRevision;
        EXPECT_EQ(RecordBytes(saved), RecordBytes(r));
        // A box clicked keeps the header's outlines.
        user.Click(Box("LED"));
        EXPECT_TRUE(Shape("BBB_P8")->Visible());
        user.Click(Box("LED"));

        user.Choose(panel->ComboBoxBBB, 1);
        EXPECT_EQ(panel->ImageBBB->Picture(), "BBB_DEFAULT_80_BITMAP");
        EXPECT_EQ(Saved().nBbbMode, 1);
        user.Choose(panel->ComboBoxBBB, 0);
        EXPECT_FALSE(Shape("BBB_P8")->Visible());
        EXPECT_EQ(Saved().nBbbMode, 0);
    }
}

// Only a whole record of this board loads; the Threnvik's, of the same
// length, counts as not loaded, at start and through Load Setting alike.
TEST_F(PravellePanelTest, OnlyAWholePravelleRecordLoads) {
    platform::WriteWholeFile(DefaultCfg(), RecordBytes(ThrenvikEverything()));
    Open(MAINBOARD_PRAVELLE);
    EXPECT_EQ(SavedRecord(), RecordBytes(PravelleDefaults()));
    const std::string all = RecordBytes(PravelleEverything());
    Load(WriteCfg("short.cfg", all.substr(0, all.size() - 1)));
    Load(WriteCfg("threnvik.cfg", RecordBytes(ThrenvikEverything())));
    EXPECT_EQ(SavedRecord(), RecordBytes(PravelleDefaults()));
    EXPECT_TRUE(user.boxes.empty());
}

// Left Control: a beep and the project dialog, whose folder is made for it
// and goes again, empty; nothing is generated and no box follows.
TEST_F(PravellePanelTest, LeftControlAsksForTheFileAndGeneratesNothing) {
    user.Type(panel->EditProjectName, "mine");
    user.HoldLeftControl(true);
    GenerateP();
    user.HoldLeftControl(false);
    EXPECT_EQ(user.beeps, 1);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_FALSE(platform::DirectoryExists(dir.path() + "CodeGenerated"));
    EXPECT_TRUE(FilesUnder(dir.path() + "CodeGenerated").empty());
    EXPECT_TRUE(FilesUnder(dir.path() + "out").empty());

    user.Type(panel->EditProjectName, "");
    EXPECT_FALSE(GenerateP());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Project Name cannot be empty."});
}

TEST_F(ThrenvikPanelTest, FirstStartShowsTheDefaultsAndTheDrellList) {
    EXPECT_EQ(SavedRecord(), RecordBytes(ThrenvikDefaults()));
    EXPECT_EQ(SavedRecord()[153], 1);
    EXPECT_EQ(panel->ComboBoxDrell->Items(),
              (std::vector<std::string>{"None", "Drell Default", "Drell Bluetooth SPP"}));
    EXPECT_EQ(panel->ComboBoxDrell->DropDownCount(), 3);
    EXPECT_FALSE(Shape("Drell")->Visible());
    for (const char* s : {"DDR3", "Ethernet", "MIPI", "Orrick2"}) EXPECT_FALSE(Shape(s)->Visible()) << s;
    for (const char* s : {"Hex", "PS2", "DAC", "Uart2Usb"}) EXPECT_TRUE(Shape(s)->Visible()) << s;
    for (const char* s : {"Hex", "SdCard", "QspiFlash", "Orrick2"})
        EXPECT_EQ(Shape(s)->Pen(), (forms::TPen{forms::clYellow, 2, forms::TPenStyle::Dot})) << s;
    for (const char* s : {"LightSensor", "MIPI"})
        EXPECT_EQ(Shape(s)->Pen(), (forms::TPen{forms::clYellow, 1, forms::TPenStyle::Dot})) << s;
    EXPECT_EQ(panel->EditProjectName->Text(), "MAX10");
}

// Unticking 7-Segment x2 or PS2 leaves the group out of the project and
// the saved record.
TEST_F(ThrenvikPanelTest, UntickedGroupsLeaveProjectAndRecord) {
    for (const auto& [box, group, offset] :
         {std::tuple{"Hex", "# HEX\r\n", 140}, std::tuple{"PS2", "# PS2\r\n", 149}}) {
        SCOPED_TRACE(box);
        ASSERT_TRUE(GenerateP());
        EXPECT_NE(Qsf().find(group), std::string::npos);
        user.Click(Box(box));
        EXPECT_FALSE(Shape(box)->Visible());
        EXPECT_EQ(SavedRecord()[offset], 0);
        user.ClearRecord();
        ASSERT_TRUE(GenerateP());
        EXPECT_EQ(Qsf().find(group), std::string::npos);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{testing_support::SuccessText(dir.path() + "out/")});
    }
}

// Drell Default without a prefix keeps the card's own names, with one each
// name is the prefix and the card's; every header position stays on
// 3.3-V LVTTL. A prefix in use must be able to start a port name.
TEST_F(ThrenvikPanelTest, DrellCardNamesAndPrefix) {
    user.Choose(panel->ComboBoxDrell, 1);
    EXPECT_TRUE(Shape("Drell")->Visible());
    EXPECT_EQ(panel->ImageGpio0->Picture(), "DRELL_2x6_DEFAULT_BITMAP");
    ASSERT_TRUE(GenerateP());
    EXPECT_NE(Qsf().find("set_location_assignment PIN_Y17 -to GPIO[0]\r\n"), std::string::npos);
    EXPECT_NE(Qsf().find("set_instance_assignment -name IO_STANDARD \"3.3-V LVTTL\" -to GPIO[7]\r\n"),
              std::string::npos);
    EXPECT_NE(Qsf().find("# Drell 2x6 GPIO Header, Drell connect to Drell Default"), std::string::npos);

    user.Choose(panel->ComboBoxDrell, 2);
    EXPECT_EQ(panel->ImageGpio0->Picture(), "DRELL_2x6_SPP_BLUETOOTH_BITMAP");
    user.Type(panel->EditPrefixDrell, "BT_");
    ASSERT_TRUE(GenerateP());
    EXPECT_NE(Qsf().find("set_location_assignment PIN_Y17 -to BT_VENSIL_UART_RX\r\n"), std::string::npos);
    EXPECT_EQ(Qsf().find("-to VENSIL_"), std::string::npos);

    user.Type(panel->EditPrefixDrell, "2x");
    user.ClearRecord();
    EXPECT_FALSE(GenerateP());
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_NE(user.boxes[0].text.find("Prefix Name \"2x\" of Drell"), std::string::npos) << user.boxes[0].text;
    // Without a card the prefix starts nothing.
    user.Choose(panel->ComboBoxDrell, 0);
    user.ClearRecord();
    EXPECT_TRUE(GenerateP());
}

// Default Setting replaces the record at once and writes no file.
TEST_F(ThrenvikPanelTest, DefaultSettingRestoresWithoutWriting) {
    Load(WriteCfg("all.cfg", RecordBytes(ThrenvikEverything())));
    EXPECT_EQ(panel->ComboBoxDrell->ItemIndex(), 2);
    EXPECT_EQ(panel->EditPrefixDrell->Text(), "BT_");
    user.Click(panel->ButtonDefaultSetting);
    EXPECT_EQ(panel->ComboBoxDrell->ItemIndex(), 0);
    EXPECT_EQ(panel->EditPrefixDrell->Text(), "");
    EXPECT_FALSE(platform::FileExists(DefaultCfg()));
    EXPECT_EQ(SavedRecord(), RecordBytes(ThrenvikDefaults()));
}

// An id that is not in the list, compared as a whole 32-bit value, leaves
// the combo on its entry, and the prefix follows that entry; a Pravelle
// file of the same length does not load.
TEST_F(ThrenvikPanelTest, UnlistedCardIdsAndForeignFiles) {
    THRENVIK_CONFIG r = ThrenvikEverything();
    r.nDrellDaughterId = 5;
    Load(WriteCfg("odd.cfg", RecordBytes(r)));
    EXPECT_EQ(panel->ComboBoxDrell->ItemIndex(), 0);
    EXPECT_EQ(panel->EditPrefixDrell->Text(), "");
    EXPECT_TRUE(Box("Orrick2")->Checked());

    user.Choose(panel->ComboBoxDrell, 1);
    r.nDrellDaughterId = 0x100 + DAUGHTER_VENSIL_DRELL;
    Load(WriteCfg("wide.cfg", RecordBytes(r)));
    EXPECT_EQ(panel->ComboBoxDrell->ItemIndex(), 1);
    EXPECT_EQ(panel->EditPrefixDrell->Text(), "BT_");

    user.Click(panel->ButtonDefaultSetting);
    Load(WriteCfg("pravelle.cfg", RecordBytes(PravelleEverything())));
    EXPECT_EQ(SavedRecord(), RecordBytes(ThrenvikDefaults()));
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(ThrenvikPanelTest, LeftControlAsksForTheFileAndGeneratesNothing) {
    user.Choose(panel->ComboBoxDrell, 1);
    user.HoldLeftControl(true);
    GenerateP();
    user.HoldLeftControl(false);
    EXPECT_EQ(user.beeps, 1);
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_FALSE(platform::DirectoryExists(dir.path() + "CodeGenerated"));
    EXPECT_TRUE(FilesUnder(dir.path() + "CodeGenerated").empty());
    EXPECT_TRUE(FilesUnder(dir.path() + "out").empty());
}
