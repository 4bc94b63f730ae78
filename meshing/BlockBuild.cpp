// The block kinds' mesh hand-off. Each kind passes its cell to its shape builder in meshing/.
#include "meshing/CactusBuilder.h"
#include "meshing/CrossBuilder.h"
#include "meshing/CubeBuilder.h"
#include "meshing/FluidBuilder.h"
#include "world/Block.h"

void Cube::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                 MeshBuilder& mesh, bool onlyLight) const {
    CubeBuilder::Build(localPos, worldPos, map, mesh, onlyLight);
}
void Cross::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                  MeshBuilder& mesh, bool onlyLight) const {
    CrossBuilder::Build(localPos, worldPos, map, mesh, onlyLight);
}
void Cactus::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                   MeshBuilder& mesh, bool onlyLight) const {
    CactusBuilder::Build(localPos, worldPos, map, mesh, onlyLight);
}
void Fluid::Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                  MeshBuilder& mesh, bool onlyLight) const {
    FluidBuilder::Build(localPos, worldPos, map, mesh, onlyLight);
}
