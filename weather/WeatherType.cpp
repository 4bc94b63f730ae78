#include "weather/WeatherType.h"

namespace {

constexpr const char* kUpper[] = {
    "RANDOM", "SUN", "CLOUDY", "RAIN", "THUNDERSTORM", "SNOW", "NUMBEROFWEATHERTYPES"};
constexpr const char* kLower[] = {"none", "sun", "cloudy", "rain", "thunderstorm", "snow", "none"};

}  // namespace

const char* WeatherTypeName(WeatherType t) {
    const int i = int(t);
    return i >= 0 && i <= 6 ? kUpper[i] : "?";
}

const char* WeatherKindName(WeatherType t) {
    const int i = int(t);
    return i >= 0 && i <= 6 ? kLower[i] : "none";
}

std::optional<WeatherType> WeatherKindFromName(std::string_view name) {
    for (int i = 1; i <= 5; ++i)
        if (name == kLower[i]) return WeatherType(i);
    return std::nullopt;
}
