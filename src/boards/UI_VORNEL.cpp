/*
 * Supplies the instantiation that the header's extern template declaration leaves out.
 */
#include "boards/UI_VORNEL.h"

template class TGpioPairPanel<VORNEL_CONFIG>;
