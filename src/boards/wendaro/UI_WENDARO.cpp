/*
 * Emits the single Wendaro panel instantiation that the header declares extern.
 */
#include "boards/wendaro/UI_WENDARO.h"

template class TGpioHsmcPanel<WENDARO_CONFIG>;
