#include "creatures/PigTrainSpawn.h"
