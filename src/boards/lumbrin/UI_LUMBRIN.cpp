/*
 * Holds the single instantiation of the panel template that the header declares extern.
 */
#include "boards/lumbrin/UI_LUMBRIN.h"

template class TGpioPairPanel<LUMBRIN_CONFIG>;
