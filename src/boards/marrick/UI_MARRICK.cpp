/*
 * Holds the panel template's instantiation, which UI_MARRICK.h declares extern.
 */
#include "boards/marrick/UI_MARRICK.h"

template class TGpioPairPanel<MARRICK_CONFIG>;
