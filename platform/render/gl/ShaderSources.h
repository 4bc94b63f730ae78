#pragma once

namespace engine::shaders {

// Bodies of the built-in programs, without the version line (see Shader::Header).
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::shaders
