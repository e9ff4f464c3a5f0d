#pragma once
// Board models built in code for the writer tests; the card pins are laid
// in by hand so that the expected files do not depend on any card map.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/DaughterBoard.h"
#include "model/MainBoard.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"

namespace gen_fixture {

struct OnBoardPin {
    const char* name;
    const char* location;
    uint8_t dir;
    uint8_t iostd;
    float mhz = 0;
    int period = 0;  // with mhz 0: a clock constrained by its period
};

struct Position {
    int pos;
    const char* location;
};

struct CardPin {
    int pos;
    const char* name;
    uint8_t dir;
    uint8_t iostd;
    int8_t kind = 0;
    int period = 0;
};

// An on-board group (kind 0, type CONNECTOR_NONE).
inline TConnector* AddGroup(TMainBoard& b, const std::string& name, const std::vector<OnBoardPin>& pins) {
    auto c = std::make_unique<TConnector>(name, "", CONNECTOR_NONE, -1);
    for (const OnBoardPin& p : pins) {
        auto pin = std::make_unique<TPin>(p.name, p.location, p.dir, p.iostd, p.mhz);
        if (p.period) {
            pin->SetClock(1);
            pin->SetClockPeriod(p.period);
        }
        c->AddPin(std::move(pin));
    }
    TConnector* raw = c.get();
    b.AddConnector(std::move(c));
    return raw;
}

// A master connector with a pin left to the card at each given position.
inline TConnector* AddMaster(TMainBoard& b, const std::string& name, const std::string& desc, uint8_t type, int number,
                             const std::vector<Position>& positions, int32_t cardId = -1) {
    auto c = std::make_unique<TConnector>(name, desc, type, cardId);
    std::vector<const char*> locations(static_cast<size_t>(ConnectorPositionCount(type)), nullptr);
    for (const Position& p : positions) locations.at(static_cast<size_t>(p.pos - 1)) = p.location;
    for (const char* loc : locations)
        c->AddPin(loc ? std::make_unique<TPin>("", loc, DIRECTION_BY_DAUGHTER, IOSTD_BY_DAUGHTER, 0.0f) : nullptr);
    c->SetKind(1);
    c->SetIndex(number);
    TConnector* raw = c.get();
    b.AddConnector(std::move(c));
    return raw;
}

// Lays a card of `cardType` with these pins onto the master.
inline void AttachCard(TConnector& master, uint8_t cardType, const std::vector<CardPin>& pins, const char* prefix) {
    TDaughterBoard card;
    std::vector<const CardPin*> at(static_cast<size_t>(ConnectorPositionCount(cardType)), nullptr);
    for (const CardPin& p : pins) at.at(static_cast<size_t>(p.pos - 1)) = &p;
    for (size_t i = 0; i < at.size(); ++i) {
        if (!at[i]) {
            card.AddPin(nullptr);
            continue;
        }
        auto pin = std::make_unique<TPin>(at[i]->name, at[i]->dir, at[i]->iostd, static_cast<int32_t>(i + 1), 0);
        pin->SetClock(at[i]->kind);
        pin->SetClockPeriod(at[i]->period);
        card.AddPin(std::move(pin));
    }
    card.SetType(cardType);
    ASSERT_TRUE(card.UpdateMasterConnector(&master, prefix));
}

// The golden project's board: on-board groups (clocks by frequency and by
// period, an unsorted bus, a group without used pins), an HSMC card with a
// prefix, an HSMC card on a Tarvel connector, an FMC LPC card on an HPC
// master built without card id, and a header whose card never came.
inline std::unique_ptr<TMainBoard> GoldenBoard() {
    auto b = std::make_unique<TMainBoard>();
    b->m_Family = "Stratix IV";
    b->m_Device = "EP4SGX230KF40C2";
    b->m_Package = "FBGA";
    b->m_nDeviceFilterPinCount = 1517;
    b->m_nSpeedGrade = 2;
    b->m_BoardId = MAINBOARD_GALLOWYN;
    b->m_GallowynConfig[148] = 1;  // external PLLs wanted
    b->m_GallowynConfig[150] = 4;
    b->m_GallowynConfig[151] = 0;
    b->m_GallowynConfig[152] = 12;

    AddGroup(*b, "CLOCK",
             {{"OSC_50_BANK1", "AC34", DIRECTION_INPUT, 6, 50.0f},
              {"CLK_125", "AB35", DIRECTION_INPUT, 3, 0, 8},
              {"SMA_CLKIN", "A20", DIRECTION_INPUT, 6}});
    // Listed out of order: every file shows them sorted by index.
    AddGroup(*b, "LED",
             {{"LED[2]", "B3", DIRECTION_OUTPUT, 6},
              {"LED[10]", "B10", DIRECTION_OUTPUT, 6},
              {"LED[0]", "B1", DIRECTION_OUTPUT, 6},
              {"LED[1]", "B2", DIRECTION_OUTPUT, 6}});
    AddGroup(*b, "MAX",
             {{"MAX2_I2C_SCL", "C1", DIRECTION_OUTPUT, 6},
              {"MAX2_I2C_SDA", "C2", DIRECTION_INOUT, 6},
              {"FAN_CTRL", "", DIRECTION_OUTPUT, 6}});
    AddGroup(*b, "SW", {{"SW[0]", "D1", DIRECTION_NONE, 6}, {"SW[1]", "D2", DIRECTION_NONE, 6}});

    TConnector* hsmc =
        AddMaster(*b, "HSMC-A", "HSMC-A connect to Test Card", CONNECTOR_HSMC, 8,
                  {{33, "AA1"}, {34, "AA2"}, {39, "AB1"}, {40, "AB2"}, {41, "AC1"}, {42, "AC2"}, {43, "AC3"}});
    AttachCard(*hsmc, CONNECTOR_HSMC,
               {{33, "SDA", DIRECTION_INOUT, 6},
                {34, "SCL", DIRECTION_OUTPUT, 6},
                {39, "CLKOUT0", DIRECTION_OUTPUT, 21},
                {40, "CLKIN0", DIRECTION_INPUT, 21, 1, 10},
                {41, "D[1]", DIRECTION_INOUT, 6},
                {42, "D[0]", DIRECTION_INOUT, 6}},
               "HA_");

    TConnector* tarvel = AddMaster(*b, "TARVEL_1", "TARVEL_1 connect to HSMC adaptor", CONNECTOR_TARVEL, 6,
                                   {{1, "E1"}, {2, "E2"}, {3, "E3"}, {4, "E4"}, {5, "E5"}, {6, "E6"}});
    AttachCard(*tarvel, CONNECTOR_HSMC,
               {{160, "RX", DIRECTION_INPUT, 8},
                {157, "TX[0]", DIRECTION_OUTPUT, 8},
                {158, "TX[1]", DIRECTION_OUTPUT, 8},
                {156, "TX[2]", DIRECTION_OUTPUT, 8}},
               "TB_");

    // Built without a card id: keeps its position order.
    TConnector* fmc = AddMaster(*b, "FMC-A", "FMC-A connect to LPC card", CONNECTOR_FMC_HPC, 20,
                                {{1, "F1"}, {40, "F40"}, {41, "F41"}, {90, "F90"}, {400, "F400"}});
    AttachCard(*fmc, CONNECTOR_FMC_LPC,
               {{1, "ZCLK", DIRECTION_INPUT, 6},
                {40, "LA[2]", DIRECTION_OUTPUT, 6},
                {41, "LA[0]", DIRECTION_OUTPUT, 6},
                {90, "LA[1]", DIRECTION_OUTPUT, 6},
                {400, "ACLK", DIRECTION_INPUT, 6}},
               "");

    // A header whose card never came: its pins still wait for a direction.
    AddMaster(*b, "GPIO_0", "GPIO_0 connect to nothing", CONNECTOR_GPIO40, 16, {{1, "G1"}, {2, "G2"}});
    return b;
}

// 14:05:09, February 6, 2017.
inline std::tm FixedTime() {
    std::tm t{};
    t.tm_year = 117;
    t.tm_mon = 1;
    t.tm_mday = 6;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

// Stands in for the external-PLL controller resource.
inline const char* const kExtPllCtrlStub =
    "module ext_pll_ctrl(\n"
    "  input osc_50, input rstn,\n"
    "  input [3:0] clk1_set_wr, output [3:0] clk1_set_rd,\n"
    "  input [3:0] clk2_set_wr, output [3:0] clk2_set_rd,\n"
    "  input [3:0] clk3_set_wr, output [3:0] clk3_set_rd,\n"
    "  input conf_wr, input conf_rd, output conf_ready,\n"
    "  output max_sclk, inout max_sdat);\n"
    "  assign clk1_set_rd = clk1_set_wr;\n"
    "  assign clk2_set_rd = clk2_set_wr;\n"
    "  assign clk3_set_rd = clk3_set_wr;\n"
    "  assign conf_ready = conf_wr | conf_rd | osc_50 | rstn;\n"
    "  assign max_sclk = 1'b1;\n"
    "  assign max_sdat = 1'bz;\n"
    "endmodule\n";

// Generation at the fixed time, with the controller stub as its resource.
class FixedGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetFixedNow(FixedTime());
        platform::SetResourceOverride("EXT_PLL_CTRL_VERILOG", kExtPllCtrlStub);
    }
    void TearDown() override {
        platform::SetFixedNow(std::nullopt);
        platform::ClearResourceOverrides();
    }
};

}  // namespace gen_fixture
