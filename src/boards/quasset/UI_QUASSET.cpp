/*
 * Instantiates the Quasset's panel template once, as the header's extern declaration requires.
 */
#include "boards/quasset/UI_QUASSET.h"

template class TGpioPairPanel<QUASSET_CONFIG>;
