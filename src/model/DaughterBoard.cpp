#include "model/DaughterBoard.h"
