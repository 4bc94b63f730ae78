// The browser build's stand-in for libepoxy: WebGL2 is OpenGL ES 3.0 with every entry point
// linked directly, so no loader is needed, only the renderer's two questions and the few desktop
// calls it makes that ES spells differently.
#pragma once

#include <GLES3/gl3.h>

inline int epoxy_gl_version() {
    return 30;
}
inline bool epoxy_is_desktop_gl() {
    return false;
}

inline void glClearDepth(double depth) {
    glClearDepthf(static_cast<float>(depth));
}
inline void glDepthRange(double nearest, double farthest) {
    glDepthRangef(static_cast<float>(nearest), static_cast<float>(farthest));
}

// Points always take their size from the vertex shader in ES; enabling it is a desktop step.
#define GL_PROGRAM_POINT_SIZE 0x8642
#define glEnable(cap) ((cap) == GL_PROGRAM_POINT_SIZE ? (void)0 : glEnable(cap))
#define glDisable(cap) ((cap) == GL_PROGRAM_POINT_SIZE ? (void)0 : glDisable(cap))
