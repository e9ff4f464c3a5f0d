#include "model/MainBoard.h"
