// Whole Pravelle and Threnvik projects: golden files for the defaults, for
// every group ticked, for each BBB naming mode and each Pravelle revision
// (a revision comes only from a file), for values outside the lists, for
// the Drell Default card; and a sweep of every entry of each panel's header
// combo.
#include "boards/max10/Max10Fixture.h"
#include "support/GoldenProject.h"
#include "support/ModelChecks.h"

using namespace max10_boards;
using namespace testing_support;

namespace {

PRAVELLE_CONFIG Pravelle(const char* name, uint8_t mode, int32_t revision, bool everything) {
    PRAVELLE_CONFIG r = everything ? PravelleEverything() : PravelleDefaults();
    SetFieldText(r.szProjectName, name);
    r.nBbbMode = mode;
    r.nBoardRevision = revision;
    return r;
}

}  // namespace

// The first start gives revision C without the header ("None").
TEST(Max10Projects, PravelleGoldenProjects) {
    ExpectGoldenProject(MAINBOARD_PRAVELLE, "pravelle/default/", "PRAVELLE");
    ExpectGoldenProject(MAINBOARD_PRAVELLE, "pravelle/everything/", "everything", RecordBytes(PravelleEverything()));
    struct Case {
        const char* name;
        PRAVELLE_CONFIG record;
    } cases[] = {
        {"bbb_default", Pravelle("bbb_default", 1, 2, false)},
        {"bbb_wifi_ble", Pravelle("bbb_wifi_ble", 2, 2, false)},
        {"bbb_mode7", Pravelle("bbb_mode7", 3, 2, false)},
        {"rev_a", Pravelle("rev_a", 0, 0, true)},
        {"rev_b", Pravelle("rev_b", 0, 1, true)},
        {"rev_c", Pravelle("rev_c", 0, 2, true)},
    };
    for (const Case& c : cases)
        ExpectGoldenProject(MAINBOARD_PRAVELLE, std::string("pravelle/") + c.name + "/", c.name, RecordBytes(c.record));
}

// A file's revision outside the list builds revision C, and its mode above
// the list the mode-7 names: the projects are those of revision 2 and mode
// 3, byte for byte.
TEST(Max10Projects, PravelleValuesOutsideTheListsMakeTheRevisionCAndModeSevenProjects) {
    struct Case {
        const char* golden;
        PRAVELLE_CONFIG record;
    } cases[] = {
        {"rev_c", Pravelle("rev_c", 0, 7, true)},
        {"rev_c", Pravelle("rev_c", 0, -1, true)},
        {"bbb_mode7", Pravelle("bbb_mode7", 255, 2, false)},
        {"bbb_mode7", Pravelle("bbb_mode7", 200, 2, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.record.nBbbMode} << " " << c.record.nBoardRevision);
        ExpectGoldenProject(MAINBOARD_PRAVELLE, std::string("pravelle/") + c.golden + "/", c.golden,
                            RecordBytes(c.record));
    }
}

TEST(Max10Projects, ThrenvikGoldenProjects) {
    ExpectGoldenProject(MAINBOARD_THRENVIK, "threnvik/default/", "MAX10");
    ExpectGoldenProject(MAINBOARD_THRENVIK, "threnvik/everything/", "everything", RecordBytes(ThrenvikEverything()));
    THRENVIK_CONFIG drell = ThrenvikDefaults();
    SetFieldText(drell.szProjectName, "drell_default");
    drell.nDrellDaughterId = DAUGHTER_DRELL_DEFAULT;
    ExpectGoldenProject(MAINBOARD_THRENVIK, "threnvik/drell_default/", "drell_default", RecordBytes(drell));
}

// Every entry of the header combo, with every group ticked (the Pravelle in
// each revision too): the model keeps its invariants and the project is
// written.
class PravelleSweep : public Max10PanelTest<TFormPravelle> {};
class ThrenvikSweep : public Max10PanelTest<TFormThrenvik> {};

TEST_F(PravelleSweep, EveryModeInEveryRevisionGenerates) {
    Open(MAINBOARD_PRAVELLE);
    int generated = 0;
    for (int32_t revision : {0, 1, 2}) {
        PRAVELLE_CONFIG r = PravelleEverything();
        r.nBoardRevision = revision;
        Load(WriteCfg("all.cfg", RecordBytes(r)));
        for (int e = 0; e < panel->ComboBoxBBB->ItemCount(); ++e) {
            user.Choose(panel->ComboBoxBBB, e);
            SCOPED_TRACE(panel->ComboBoxBBB->Text() + " " + panel->ComboBoxBoardRev->Text());
            TMainBoard board;
            ASSERT_EQ(panel->BuildModel(&board), "");
            ExpectModelInvariants(board);
            user.ClearRecord();
            EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
            ++generated;
        }
    }
    EXPECT_EQ(generated, 12);
}

TEST_F(ThrenvikSweep, EveryDrellCardGenerates) {
    Open(MAINBOARD_THRENVIK);
    Load(WriteCfg("all.cfg", RecordBytes(ThrenvikEverything())));
    for (int e = 1; e < panel->ComboBoxDrell->ItemCount(); ++e) {
        user.Choose(panel->ComboBoxDrell, e);
        SCOPED_TRACE(panel->ComboBoxDrell->Text());
        TMainBoard board;
        ASSERT_EQ(panel->BuildModel(&board), "");
        ExpectModelInvariants(board);
        user.ClearRecord();
        EXPECT_TRUE(GenerateP()) << ::testing::PrintToString(BoxTexts());
    }
    EXPECT_EQ(panel->ComboBoxDrell->ItemCount(), 3);
}
