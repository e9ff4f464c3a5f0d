/*
 * Provides the panel template instantiation that UI_LUMBRIN.h declares as extern.
 */
#include "boards/UI_LUMBRIN.h"

template class TGpioPairPanel<LUMBRIN_CONFIG>;
