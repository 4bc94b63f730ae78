#pragma once

#include <glm/vec3.hpp>

// What game components of different folders share, each in a small struct of the component that
// owns it. It lives below the game folders so that a folder raising a flag never needs the
// header of the later folder whose component reads it: arrows point one way. The owners keep
// their names for these values (PigTrainSpawn::meat_eat, PlayerCOntr::startovie_koord, ...) as
// references to the fields here.

// The training's progress flags, owned by the training script (creatures/PigTrainSpawn). Raised
// by the game code that sees the player do the step, only in the training scene.
struct TrainingFlags {
    bool corutine_pig_dead = false;
    bool meat_eat = false;
    bool block_destroy_train = false;
    bool block_set_train = false;
    bool bed_train_set = false;
    bool zombi_train_die = false;
};

// The player's hands (survival/PlayerCOntr): the swing under way, a bed placed in this scene
// run, and where the player stood when the world first finished loading.
struct HandsState {
    bool attack = false;
    bool postavil_krovat = false;
    glm::vec3 startovie_koord{0.0f};
};

// The player's vitals, owned by survival/HPUSTGOLOD, which ticks them down and draws their bars:
// health, fatigue and hunger (0..100), and the flag whatever hurts the player raises so that the
// next frame starts a blood flash. Hurt by the creatures, refilled by the revival and the save.
struct Vitals {
    float HP_PLAYER = 100.0f;
    float USTALOST_PLAYER = 100.0f;
    float GOLOD_PLAYER = 100.0f;
    bool blood_screen = false;
};

// The zombie spawner (creatures/ZombieSpawn): whether it is night, raised by the day cycle when
// the night falls; the spawner sends out its zombies and lowers it.
struct NightState {
    bool night = false;
};

// The ad scheduler (flow/ADS): seconds until a weapon pick-up may bring an ad, counted down by
// the scheduler, tested and reset by the pick-up.
struct AdTimers {
    float timer_weapon = 0.0f;
};

struct SharedState {
    static inline TrainingFlags training;
    static inline HandsState hands;
    static inline Vitals vitals;
    static inline NightState zombies;
    static inline AdTimers ads;
};
