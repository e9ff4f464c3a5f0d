#pragma once
// The HSMC card routes come in parts, one per group of card maps;
// HsmcCardRoutes() joins them.
#include <span>

#include "cards/PinMap.h"

// DVI, Brannic, Vaskin, Pomret, NET, SFP, SDI, SATA/SAS and Yselt cards.
std::span<const CardRoute> HsmcCardRoutes1();
// Test, interface, adaptor, display, HDMI and Camera Link cards.
std::span<const CardRoute> HsmcCardRoutes2();
