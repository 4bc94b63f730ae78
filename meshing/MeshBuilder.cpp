#include "meshing/MeshBuilder.h"

#include <string>

#include "world/Check.h"

std::vector<int32_t>& MeshBuilder::GetIndices(int index) {
    if (index < 0) WorldIndexFailure("MeshBuilder: sub-mesh " + std::to_string(index));
    const size_t wanted = static_cast<size_t>(index) + 1;
    if (indices.size() < wanted) indices.resize(wanted);
    return indices[static_cast<size_t>(index)];
}

void MeshBuilder::Clear() {
    vertices.clear();
    uv.clear();
    normals.clear();
    colors.clear();
    for (auto& list : indices) list.clear();
}

std::shared_ptr<engine::Mesh> MeshBuilder::ToMesh(std::shared_ptr<engine::Mesh> mesh) const {
    if (vertices.empty()) {
        // Whoever else still holds the resource sees it emptied, and the backend can free it.
        if (mesh) mesh->Clear();
        return nullptr;
    }
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetSubMeshCount(static_cast<int>(indices.size()));
    for (size_t k = 0; k < indices.size(); ++k) mesh->SetTriangles(indices[k], static_cast<int>(k));
    return mesh;
}
