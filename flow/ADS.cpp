#include "flow/ADS.h"

#include "platform/runtime/Engine.h"

void ADS::Show(int mask) {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().ads().Show(mask);
}
