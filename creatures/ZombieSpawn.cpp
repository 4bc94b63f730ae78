#include "creatures/ZombieSpawn.h"
