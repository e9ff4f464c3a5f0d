/*
 * Explicitly instantiates TStratixVPanel for PASTOVIN_CONFIG, emitting its member code here.
 */
#include "boards/UI_PASTOVIN.h"

template class TStratixVPanel<PASTOVIN_CONFIG>;
