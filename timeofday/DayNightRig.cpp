#include "timeofday/DayNightRig.h"

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Light.h"
#include "timeofday/ToD_Base.h"
#include "timeofday/ToD_Debug.h"

ToD_Base* DayNightRig::Create(engine::Scene& scene, engine::GameObject* weatherMaster) {
    engine::GameObject* sunObject = scene.Create("Sun");
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->color = {1.0f, 0.96f, 0.88f, 1.0f};
    sun->intensity = 1.0f;
    sun->skyDiscSize = 3.0f;

    engine::GameObject* moonObject = scene.Create("Moon");
    auto* moon = moonObject->AddComponent<engine::Light>();
    moon->color = {0.55f, 0.6f, 0.8f, 1.0f};
    moon->intensity = 0.35f;
    moon->skyDiscSize = 2.0f;

    auto sky = std::make_shared<engine::Material>("Skybox/Procedural");
    sky->name = "Sky";
    sky->SetColor("_SkyTint", {0.5f, 0.5f, 0.5f, 1.0f});
    sky->SetColor("_GroundColor", {0.37f, 0.35f, 0.34f, 1.0f});
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogDensity = 0.01f;
    engine::RenderSettings::fogColor = {0.75f, 0.85f, 0.95f, 1.0f};

    engine::GameObject* clockObject = scene.Create("Time of Day");
    auto* clock = clockObject->AddComponent<ToD_Base>();
    clock->lSun = sun->handle<engine::Light>();
    clock->lMoon = moon->handle<engine::Light>();
    if (weatherMaster) clock->gWeatherMaster = weatherMaster->handle();
    clockObject->AddComponent<ToD_Debug>();
    return clock;
}
