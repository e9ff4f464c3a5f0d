/*
 * Holds the one instantiation of the Vornel panel that other units link to.
 */
#include "boards/vornel/UI_VORNEL.h"

template class TGpioPairPanel<VORNEL_CONFIG>;
