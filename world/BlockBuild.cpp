// The block kinds' mesh hand-off. Each kind passes its cell to its shape builder in meshing/
// (cube, cross, cactus and fluid builders); until those exist the bodies append nothing.
#include "world/Block.h"

void Cube::Build(const Vector3i&, const Vector3i&, const Map&, MeshBuilder&, bool) const {}
void Cross::Build(const Vector3i&, const Vector3i&, const Map&, MeshBuilder&, bool) const {}
void Cactus::Build(const Vector3i&, const Vector3i&, const Map&, MeshBuilder&, bool) const {}
void Fluid::Build(const Vector3i&, const Vector3i&, const Map&, MeshBuilder&, bool) const {}
