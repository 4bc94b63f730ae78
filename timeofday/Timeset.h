#pragma once

// The phases of the game day, in the order the clock passes through them.
enum class Timeset { SUNRISE = 0, DAY = 1, SUNSET = 2, NIGHT = 3 };

// "SUNRISE", "DAY", "SUNSET", "NIGHT".
const char* TimesetName(Timeset t);
