#pragma once

#include <array>

// The names of the game's scenes, the one place they are written (tests aside). Each is
// registered in scenes/ (AppScenes.cpp registers them all); game code that loads or asks for a
// scene uses these.
namespace SceneNames {
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Train = "Train";
inline constexpr const char* Game = "Game";
// Every scene the game can have, in the order the help lists them.
inline constexpr std::array<const char*, 3> All = {Menu, Train, Game};
}  // namespace SceneNames
