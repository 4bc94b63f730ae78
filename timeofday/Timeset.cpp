#include "timeofday/Timeset.h"

const char* TimesetName(Timeset t) {
    switch (t) {
        case Timeset::SUNRISE:
            return "SUNRISE";
        case Timeset::DAY:
            return "DAY";
        case Timeset::SUNSET:
            return "SUNSET";
        case Timeset::NIGHT:
            return "NIGHT";
    }
    return "?";
}
