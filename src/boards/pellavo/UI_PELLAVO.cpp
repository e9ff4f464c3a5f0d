/*
 * Instantiates the two-header panel template for PELLAVO_CONFIG, which the header declares extern.
 */
#include "boards/pellavo/UI_PELLAVO.h"

template class TGpioPairPanel<PELLAVO_CONFIG>;
