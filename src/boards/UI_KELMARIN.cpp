/*
 * Emits the explicit instantiation of TStratixVPanel for the Kelmarin's record type.
 */
#include "boards/UI_KELMARIN.h"

template class TStratixVPanel<KELMARIN_CONFIG>;
