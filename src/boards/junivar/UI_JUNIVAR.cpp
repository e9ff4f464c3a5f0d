#include "boards/junivar/UI_JUNIVAR.h"

template class TGpioPairPanel<JUNIVAR_CONFIG>;
