/*
 * Explicitly instantiates TGpioPairPanel for QUASSET_CONFIG, emitting its member code here.
 */
#include "boards/UI_QUASSET.h"

template class TGpioPairPanel<QUASSET_CONFIG>;
