#pragma once

#include <optional>
#include <string_view>

// The weather kinds. RANDOM and NUMBEROFWEATHERTYPES mean that no kind has been chosen.
enum class WeatherType {
    RANDOM = 0,
    SUN = 1,
    CLOUDY = 2,
    RAIN = 3,
    THUNDERSTORM = 4,
    SNOW = 5,
    NUMBEROFWEATHERTYPES = 6
};

// "RANDOM", "SUN", ... as the debug overlay and the log show them.
const char* WeatherTypeName(WeatherType t);
// The kind's name in lower case ("sun", "thunderstorm"), as the command line and the run
// report spell it; "none" when no kind is chosen.
const char* WeatherKindName(WeatherType t);
// The kind named in lower case; nothing for any other word (including "random").
std::optional<WeatherType> WeatherKindFromName(std::string_view name);
