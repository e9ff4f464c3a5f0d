/*
 * Instantiates the Stratix V panel template for PASTOVIN_CONFIG, which the header declares extern.
 */
#include "boards/pastovin/UI_PASTOVIN.h"

template class TStratixVPanel<PASTOVIN_CONFIG>;
