#include "platform/render/gl/SurfacePrograms.h"

#include "platform/render/gl/ShaderSources.h"

namespace engine {

SurfacePrograms::Variant SurfacePrograms::Normalised(Variant v) {
    if (v.lighting != Lighting::Chunk) v.water = Water::None;
    if (v.water != Water::None) v.cutout = false;
    if (v.water == Water::FarSea) v.sea = true;
    if (v.lighting == Lighting::Unlit) v.pointLights = false;
    if (v.lighting != Lighting::Lit) v.oneDirectional = false;
    return v;
}

int SurfacePrograms::Index(Variant v) {
    v = Normalised(v);
    constexpr int kHalf = (kCount - 8) / 2;
    if (v.oneDirectional) return 2 * kHalf + IndexWithoutPointLights(v) + (v.pointLights ? 4 : 0);
    return v.pointLights ? kHalf + IndexWithoutPointLights(v) : IndexWithoutPointLights(v);
}

int SurfacePrograms::IndexWithoutPointLights(Variant v) {
    const int base = (v.cutout ? 1 : 0) + (v.sea ? 2 : 0);
    switch (v.lighting) {
        case Lighting::Lit:
            return base;
        case Lighting::Unlit:
            return 4 + base;
        case Lighting::Chunk:
            break;
    }
    switch (v.water) {
        case Water::None:
            return 8 + base;
        case Water::Surface:
            return 12 + (v.sea ? 1 : 0);
        case Water::FarSea:
            break;
    }
    return 14;
}

std::string SurfacePrograms::Defines(Variant v) {
    v = Normalised(v);
    const int water = v.water == Water::Surface ? 1 : v.water == Water::FarSea ? 2 : 0;
    return "#define CHUNK " + std::to_string(v.lighting == Lighting::Chunk ? 1 : 0) +
           "\n#define UNLIT " + std::to_string(v.lighting == Lighting::Unlit ? 1 : 0) +
           "\n#define CUTOUT " + std::to_string(v.cutout ? 1 : 0) + "\n#define WATER " +
           std::to_string(water) + "\n#define SEA " + std::to_string(v.sea ? 1 : 0) +
           "\n#define POINTS " + std::to_string(v.pointLights ? 1 : 0) + "\n#define DIRS " +
           std::to_string(v.oneDirectional ? 1 : 4) + "\n";
}

std::string SurfacePrograms::Name(Variant v) {
    v = Normalised(v);
    std::string name = v.lighting == Lighting::Chunk   ? "surface block-world"
                       : v.lighting == Lighting::Unlit ? "surface unlit"
                                                       : "surface lit";
    if (v.cutout) name += " cut-out";
    if (v.water == Water::Surface) name += " water";
    if (v.water == Water::FarSea) name += " far-sea";
    if (v.sea) name += " over-sea";
    if (v.pointLights) name += " point-lit";
    if (v.oneDirectional) name += " one-sun";
    return name;
}

bool SurfacePrograms::Init(std::string& error) {
    for (Lighting lighting : {Lighting::Lit, Lighting::Unlit, Lighting::Chunk})
        for (Water water : {Water::None, Water::Surface, Water::FarSea})
            for (bool cutout : {false, true})
                for (bool sea : {false, true})
                    for (bool points : {false, true})
                        for (bool oneSun : {false, true}) {
                            const Variant v{lighting, cutout, water, sea, points, oneSun};
                            // Combinations that fold into another one are built once, under it.
                            if (!(Normalised(v) == v)) continue;
                            const std::string defines = Defines(v);
                            if (!programs_[size_t(Index(v))].Build(
                                    Name(v), defines + shaders::kSurfaceVertex,
                                    defines + shaders::kSurfaceFragment, error))
                                return false;
                        }
    return true;
}

Shader& SurfacePrograms::Get(Variant v) {
    return programs_[size_t(Index(v))];
}

}  // namespace engine
