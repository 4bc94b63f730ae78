#pragma once

#include <array>
#include <string>

#include "platform/render/gl/Shader.h"

namespace engine {

// The surface program in the variants the renderer draws with. Each variant holds only the code
// its surfaces need: a software rasteriser runs every branch of a shader for every pixel, and a
// program that can discard a fragment keeps it from settling the depth test before shading, so
// opaque surfaces get a program without `discard` and without the water and sea code. The loop
// over point lights is such a branch too (unrolled, it costs all eight lights whatever their
// count), so it is only in the variants drawn while a point light is near; and scene-lit
// surfaces get a variant for the usual sky of one shining directional light (the sun by day,
// the moon by night) instead of the loop over four.
class SurfacePrograms {
  public:
    enum class Lighting { Lit, Chunk, Unlit };
    enum class Water { None, Surface, FarSea };
    struct Variant {
        Lighting lighting = Lighting::Lit;
        bool cutout = false;  // texels under half opacity are dropped
        Water water = Water::None;
        bool sea = false;             // the far sea is drawn: the eye is above it
        bool pointLights = false;     // point lights stand near the camera
        bool oneDirectional = false;  // at most one directional light shines
        bool operator==(const Variant&) const = default;
    };

    // Builds every variant; false with the compiler's message for the first that fails.
    bool Init(std::string& error);
    // The program of `v`; water variants exist only for block-world surfaces without cut-out, and
    // the far sea only with `sea` set: other requests fall back to the nearest one that exists.
    Shader& Get(Variant v);
    // Index of the program of `v` in [0, kCount), after that fallback.
    static int Index(Variant v);
    // The switch lines put before the shader bodies for `v`.
    static std::string Defines(Variant v);
    // "surface block-world cut-out over-sea" and so on, for compiler messages.
    static std::string Name(Variant v);

    // Lit and Unlit: cut-out x sea; Chunk: cut-out x sea, water x sea, and the far sea; then all
    // of them again with point lights (where the Unlit slots stay unused); then Lit with one
    // directional light: cut-out x sea x point lights.
    static constexpr int kCount = 2 * (4 + 4 + 4 + 2 + 1) + 8;

  private:
    static Variant Normalised(Variant v);
    // Index of a normalised variant among the first half of the programs.
    static int IndexWithoutPointLights(Variant v);
    std::array<Shader, kCount> programs_;
};

}  // namespace engine
