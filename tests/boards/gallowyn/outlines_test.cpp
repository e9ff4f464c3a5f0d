// The panel's outline shapes frame the parts of its picture: each shape is
// its part's rectangle from the picture's outline file, 3 pixels wider on
// every side, so that a part moved in the picture's table shows up here.
#include "boards/gallowyn/GallowynFixture.h"

#include "platform/Outlines.h"

using namespace gallowyn_test;

TEST_F(GallowynPanelTest, OutlineShapesFrameThePartsOfThePicture) {
    Start();
    struct Row {
        const char* part;
        forms::TShape* shape;
    };
    const Row rows[] = {
        {"OSC", panel->ShapeOSC},          {"LED", panel->ShapeLED},          {"SWITCH", panel->ShapeSwitch},
        {"BUTTON", panel->ShapeButton},    {"SMA", panel->ShapeSma},          {"DDR3", panel->ShapeDDR3},
        {"TEMP", panel->ShapeTemp},        {"FAN", panel->ShapeFan},          {"SSRAM", panel->ShapeSSRAM},
        {"FLASH", panel->ShapeFlash},      {"PCIE0", panel->ShapePCIe_0},     {"PCIE1", panel->ShapePCIe_1},
        {"EXTPLL0", panel->ShapeExtPll_0}, {"EXTPLL1", panel->ShapeExtPll_1}, {"EXTPLL2", panel->ShapeExtPll_2},
        {"HSMC_A", panel->ShapeHSMC[0]},   {"HSMC_B", panel->ShapeHSMC[1]},   {"HSMC_C", panel->ShapeHSMC[2]},
        {"HSMC_D", panel->ShapeHSMC[3]},   {"HSMC_E", panel->ShapeHSMC[4]},   {"HSMC_F", panel->ShapeHSMC[5]},
        {"GPIO0", panel->ShapeGpio0},      {"GPIO1", panel->ShapeGpio1},
    };
    for (const Row& row : rows) {
        platform::OutlineRect r;
        ASSERT_TRUE(platform::FindOutline("GALLOWYN_PANEL_BITMAP", row.part, r)) << row.part;
        EXPECT_EQ((std::vector<int>{row.shape->Left(), row.shape->Top(), row.shape->Width(), row.shape->Height()}),
                  (std::vector<int>{r.x - 3, r.y - 3, r.w + 6, r.h + 6}))
            << row.part;
    }
}
