/*
 * Explicitly instantiates TStratixVPanel for OSTRIVO_CONFIG, emitting its member code here.
 */
#include "boards/UI_OSTRIVO.h"

template class TStratixVPanel<OSTRIVO_CONFIG>;
