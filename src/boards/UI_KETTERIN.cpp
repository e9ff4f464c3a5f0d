/*
 * Emits the explicit instantiation of TGpioPairPanel for the Ketterin's record.
 */
#include "boards/UI_KETTERIN.h"

template class TGpioPairPanel<KETTERIN_CONFIG>;
