#include "scenes/GameOverScreen.h"

#include "flow/DeploymentSettings.h"
#include "flow/GameOverCanvas.h"
#include "platform/scene/Scene.h"

engine::GameObject* GameOverScreen::Create(engine::Scene& scene) {
    engine::GameObject* screen = scene.Create("GameOver");
    screen->AddComponent<GameOverCanvas>()->Bundle_Id = DeploymentSettings::AppId();
    screen->SetActive(false);
    return screen;
}
