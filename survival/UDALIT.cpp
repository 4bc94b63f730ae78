#include "survival/UDALIT.h"

#include "survival/HPUSTGOLOD.h"

void UDALIT::HP_BUtton() {
    HPUSTGOLOD::HP_PLAYER = HPUSTGOLOD::USTALOST_PLAYER = HPUSTGOLOD::GOLOD_PLAYER = 100.0f;
}
