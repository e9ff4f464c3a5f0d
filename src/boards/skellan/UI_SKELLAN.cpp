/*
 * Provides the single panel instantiation that the header's extern template declaration relies on.
 */
#include "boards/skellan/UI_SKELLAN.h"

template class TGpioHsmcPanel<SKELLAN_CONFIG>;
