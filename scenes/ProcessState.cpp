#include "scenes/ProcessState.h"

#include <glm/glm.hpp>

#include "creatures/PigTrainSpawn.h"
#include "creatures/ZombieSpawn.h"
#include "flow/ADS.h"
#include "generation/WorldGenerator.h"
#include "meshing/ChunkBuilder.h"
#include "meshing/ChunkNeighbourhood.h"
#include "meshing/CubeBuilder.h"
#include "options/Options.h"
#include "options/OptionsScreen.h"
#include "platform/runtime/EngineState.h"
#include "scenes/WeatherSetup.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

void ResetProcessState() {
    // world/: ChunkRendererBase::factory is installed once at start-up by meshing/ChunkRenderer.cpp
    // when a program links it; tests that swap it put theirs back, so it is left as it is.
    // lighting/ and meshing/: scratch buffers. The light computers' work lists
    // (LightComputer::list and ::sources, SunLightComputer::list and ::sources,
    // ChunkSunLightComputer::list) are private and emptied at every use, so they are not touched.
    ChunkNeighbourhood::current.Release();
    ChunkBuilder::meshData.Clear();
    CubeBuilder::fastLeaves = false;
    // generation/: the end of the loading phase, read by the spawners and the training that wait
    // for it.
    WorldGenerator::load_end = false;
    // survival/: the vitals, the player's attack and bed flags, the start position, the meat
    // count and the sleep state.
    HPUSTGOLOD::HP_PLAYER = HPUSTGOLOD::USTALOST_PLAYER = HPUSTGOLOD::GOLOD_PLAYER = 100.0f;
    HPUSTGOLOD::blood_screen = false;
    PlayerCOntr::attack = false;
    PlayerCOntr::postavil_krovat = false;
    PlayerCOntr::startovie_koord = glm::vec3(0.0f);
    InvOpenClose::meat_count = 0;
    InvOpenClose::okolo_krovati = false;
    InvOpenClose::camera_sleep = {};
    InvOpenClose::position_player_sleep = glm::vec3(0.0f);
    InvOpenClose::sleep_not = false;
    // flow/: the weapon pick-up's ad timer.
    ADS::timer_weapon = 0.0f;
    // creatures/: the training's flags and the night flag of the zombie spawner.
    PigTrainSpawn::corutine_pig_dead = false;
    PigTrainSpawn::meat_eat = false;
    PigTrainSpawn::block_destroy_train = false;
    PigTrainSpawn::block_set_train = false;
    PigTrainSpawn::bed_train_set = false;
    PigTrainSpawn::zombi_train_die = false;
    ZombieSpawn::night = false;
    // building/: GUIManager::_guiManager (private) is a checked handle, none once its object is
    // gone, so it needs no reset.

    // options/: the player's options and the options screen's open screen and Escape frame.
    Options::Current() = Options();
    OptionsScreen::ResetState();
    // scenes/: the weather a run starts with (--weather).
    WeatherSetup::startKind.reset();

    // The engine layer: screen, render settings and far sea, GUI tints, skin and frame state,
    // mixer volumes, the log's kept lines.
    engine::EngineState::Reset();

    // Left as they are, since no test can tell them from a fresh process's: pictures, meshes and
    // names made once and never changed (the HUD's and the training's pictures, the item models,
    // the far sea's plane, the touch disc, the renderer's light names), the mesh id counter, the
    // block-type slots (held by live block types only), the current engine (set and cleared by
    // the engine's own lifetime), the one-time "no chunk renderer" report, the log's echo, debug
    // and file settings (set by a program's start only), and the sound device.
}
