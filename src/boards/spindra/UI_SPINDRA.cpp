/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "boards/spindra/UI_SPINDRA.h"

template class TGpioPairPanel<SPINDRA_CONFIG>;
