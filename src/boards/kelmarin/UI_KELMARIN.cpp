/*
 * Compiles the Stratix V panel template for KELMARIN_CONFIG; the header's extern declaration
 * relies on it.
 */
#include "boards/kelmarin/UI_KELMARIN.h"

template class TStratixVPanel<KELMARIN_CONFIG>;
