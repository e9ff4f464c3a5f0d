/*
 * Compiles the two-header panel template for KETTERIN_CONFIG; the header's extern declaration
 * relies on it.
 */
#include "boards/ketterin/UI_KETTERIN.h"

template class TGpioPairPanel<KETTERIN_CONFIG>;
