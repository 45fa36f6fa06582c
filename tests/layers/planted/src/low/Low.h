#pragma once
// Planted fault: a lower folder reaching up.
#include "high/High.h"
