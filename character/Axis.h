#pragma once

// Which way a MouseLook turns its object.
enum class Axis : int {
    X = 0,        // tilts about the x axis only, from the vertical look axis
    Y = 1,        // turns about the y axis only, from the horizontal look axis
    X_AND_Y = 2,  // both
};
