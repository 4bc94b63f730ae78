#include "survival/HPUSTGOLOD.h"

float HPUSTGOLOD::HP_PLAYER = 100.0f;
float HPUSTGOLOD::USTALOST_PLAYER = 100.0f;
float HPUSTGOLOD::GOLOD_PLAYER = 100.0f;
bool HPUSTGOLOD::blood_screen = false;
