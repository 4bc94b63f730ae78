#include "survival/PlayerCOntr.h"

bool PlayerCOntr::attack = false;
bool PlayerCOntr::postavil_krovat = false;
glm::vec3 PlayerCOntr::startovie_koord{0.0f};
