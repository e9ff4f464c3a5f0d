/*
 * Compiles the GPIO pair panel template for the SPINDRA_CONFIG record here.
 */
#include "boards/UI_SPINDRA.h"

template class TGpioPairPanel<SPINDRA_CONFIG>;
