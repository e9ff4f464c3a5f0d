/*
 * Holds the single instantiation of the Ressik's panel template, which the header declares extern.
 */
#include "boards/ressik/UI_RESSIK.h"

template class TGpioHsmcPanel<RESSIK_CONFIG>;
