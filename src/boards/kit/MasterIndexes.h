#pragma once
// The numbers by which a panel finds a board's master connectors; they are
// the same on every board.
#include <cstdint>

enum : uint8_t {
    MASTER_DDR2_SODIMM = 1,
    MASTER_DDR2_SODIMM_A = 2,
    MASTER_DDR2_SODIMM_B = 3,
    MASTER_TARVEL_0 = 6,   // the two Tarvel connectors of a board with HSMC ports: 6, 7
    MASTER_HSMC_A = 8,     // HSMC port n: 8 + n, up to HSMC-F at 13
    MASTER_TARVEL_A = 12,  // Tarvel connectors A to D of a board without HSMC ports E and F: 12 to 15
    MASTER_GPIO_0 = 16,
    MASTER_GPIO_1 = 17,
    MASTER_GPIO_PAIR = 18,
    MASTER_DDR3_SODIMM = 19,
    MASTER_FMC_A = 20,  // FMC port n: 20 + n, up to FMC-D at 23
    MASTER_DDR3_SODIMM_A = 24,
    MASTER_DDR3_SODIMM_B = 25,
    MASTER_DRELL_2x6 = 26,
};

constexpr uint8_t MasterHsmc(int port) { return static_cast<uint8_t>(MASTER_HSMC_A + port); }
constexpr uint8_t MasterFmc(int port) { return static_cast<uint8_t>(MASTER_FMC_A + port); }

// The two 40-pin GPIO headers of a board, as record arrays index them.
enum { GPIO_0 = 0, GPIO_1 = 1 };
constexpr int GPIO_PIN_NUM = 40;
