/*
 * Instantiates the Stratix V panel template for OSTRIVO_CONFIG, which the header declares extern.
 */
#include "boards/ostrivo/UI_OSTRIVO.h"

template class TStratixVPanel<OSTRIVO_CONFIG>;
