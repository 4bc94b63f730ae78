#include "platform/render/gl/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include <glm/gtc/packing.hpp>

#include "platform/render/CellVertex.h"
#include "platform/render/Mesh.h"

namespace engine {
namespace {

struct FloatVertex {
    float position[3];
    uint32_t normal;
    uint32_t uv;
};
static_assert(sizeof(FloatVertex) == GpuMeshCache::kFloatVertexBytes);
static_assert(sizeof(CellVertex) == GpuMeshCache::kCellVertexBytes);

uint32_t PackNormal(const glm::vec3& n) {
    auto q = [](float v) {
        return uint32_t(int32_t(std::clamp(v, -1.0f, 1.0f) * 511.0f)) & 0x3FFu;
    };
    return q(n.x) | (q(n.y) << 10) | (q(n.z) << 20);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [id, e] : entries_) Free(e);
}

void GpuMeshCache::Free(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    GLuint buffers[3] = {e.vertexBuffer, e.colorBuffer, e.indexBuffer};
    glDeleteBuffers(3, buffers);
    e.vao = e.vertexBuffer = e.colorBuffer = e.indexBuffer = 0;
}

GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh, long frame,
                                       uint32_t grouped) {
    auto [it, fresh] = entries_.try_emplace(mesh->id());
    Entry& e = it->second;
    if (fresh) {
        e.mesh = mesh;
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vertexBuffer);
        glGenBuffers(1, &e.colorBuffer);
        glGenBuffers(1, &e.indexBuffer);
    }
    e.lastUsedFrame = frame;
    const bool holdsGeometry = int(mesh->vertices().size()) == mesh->vertexCount();
    if (e.geometryVersion != mesh->geometryVersion() ||
        (e.groupedSubMeshes != grouped && holdsGeometry)) {
        UploadGeometry(e, *mesh, grouped);
        UploadColors(e, *mesh);
    } else if (e.colorVersion != mesh->colorVersion()) {
        UploadColors(e, *mesh);
    }
    if (mesh->releaseAfterUpload) mesh->ReleaseCpuCopy();
    return e;
}

void GpuMeshCache::UploadVertices(Entry& e, const Mesh& m) {
    // The vertices held: none for a mesh whose copy was released before this cache saw it.
    const size_t n = m.vertices().size();
    const bool hasNormals = m.normals().size() == n, hasUV = m.uv().size() == n;
    const auto normal = [&](size_t i) { return hasNormals ? m.normals()[i] : glm::vec3(0, 1, 0); };
    const auto uv = [&](size_t i) { return hasUV ? m.uv()[i] : glm::vec2(0); };

    std::vector<CellVertex> cells(n);
    e.cellForm = n > 0;
    e.colorPairs = false;
    for (size_t i = 0; i < n && e.cellForm; ++i) {
        const std::optional<CellVertex> v = CellVertex::Pack(m.vertices()[i], normal(i), uv(i));
        if (v) cells[i] = *v;
        e.cellForm = v.has_value();
    }
    if (e.cellForm && m.greyColors) {
        e.colorPairs = true;
        for (CellVertex& v : cells) v.cell[3] |= CellVertex::kGreyColors;
    }
    glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    if (e.cellForm) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(CellVertex)), cells.data(),
                     GL_STATIC_DRAW);
        // Unsigned bytes read as the floats 0..255, which the vertex shader decodes; the normal
        // is in them too.
        glVertexAttribPointer(0, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(CellVertex),
                              reinterpret_cast<void*>(0));
        glDisableVertexAttribArray(1);
        glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, sizeof(CellVertex),
                              reinterpret_cast<void*>(4));
        return;
    }
    std::vector<CellVertex>().swap(cells);
    std::vector<FloatVertex> packed(n);
    for (size_t i = 0; i < n; ++i) {
        std::memcpy(packed[i].position, &m.vertices()[i], sizeof(float) * 3);
        packed[i].normal = PackNormal(normal(i));
        packed[i].uv = glm::packHalf2x16(uv(i));
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(FloatVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FloatVertex),
                          reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(FloatVertex),
                          reinterpret_cast<void*>(12));
    glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, sizeof(FloatVertex),
                          reinterpret_cast<void*>(16));
}

void GpuMeshCache::UploadGeometry(Entry& e, const Mesh& m, uint32_t grouped) {
    ++stats_.geometryUploads;
    const int n = int(m.vertices().size());
    glm::vec3 lo(0), hi(0);
    for (int i = 0; i < n; ++i) {
        const glm::vec3& p = m.vertices()[i];
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    e.boundsMin = lo;
    e.boundsMax = hi;
    stats_.vertices -= std::min(stats_.vertices, size_t(e.vertexCount));
    e.vertexCount = n;
    stats_.vertices += size_t(n);

    // One index buffer holds every sub-mesh; 16-bit indices whenever the vertices allow.
    const bool small = n <= 65536;
    e.indexType = small ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const size_t indexSize = small ? 2 : 4;
    size_t total = 0;
    for (int s = 0; s < m.subMeshCount(); ++s) total += m.GetTriangles(s).size();
    std::vector<uint8_t> indices(total * indexSize);
    e.subMeshes.assign(size_t(m.subMeshCount()), SubMesh{});
    size_t at = 0;
    std::vector<int32_t> sorted;
    for (int s = 0; s < m.subMeshCount(); ++s) {
        const std::vector<int32_t>* tris = &m.GetTriangles(s);
        SubMesh& sub = e.subMeshes[s];
        sub.byteOffset = at * indexSize;
        sub.indexCount = int(tris->size());
        if (s < 32 && (grouped >> s) & 1u) {
            sorted = *tris;
            sub.groups = FaceGroups::Sort(sorted, m.vertices());
            sub.grouped = true;
            tris = &sorted;
        }
        for (int32_t idx : *tris) {
            if (small) {
                const uint16_t v = uint16_t(idx);
                std::memcpy(&indices[at * 2], &v, 2);
            } else {
                const uint32_t v = uint32_t(idx);
                std::memcpy(&indices[at * 4], &v, 4);
            }
            ++at;
        }
    }

    glBindVertexArray(e.vao);
    UploadVertices(e, m);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size()), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);

    stats_.bytes -= std::min(stats_.bytes, e.bytes);
    const size_t vertexBytes = e.cellForm ? kCellVertexBytes : kFloatVertexBytes;
    e.bytes = size_t(n) * (vertexBytes + (e.colorPairs ? 2 : 4)) + indices.size();
    stats_.bytes += e.bytes;
    e.geometryVersion = m.geometryVersion();
    e.groupedSubMeshes = grouped;
}

void GpuMeshCache::UploadColors(Entry& e, const Mesh& m) {
    ++stats_.colorUploads;
    e.colorVersion = m.colorVersion();
    const int n = m.vertexCount();
    e.hasColors = int(m.colors().size()) == n && n > 0;
    glBindVertexArray(e.vao);
    if (!e.hasColors) {
        // Without colours every vertex reads white (full light for the block world).
        glDisableVertexAttribArray(3);
        glVertexAttrib4f(3, 1, 1, 1, 1);
        glBindVertexArray(0);
        return;
    }
    // Pairs keep r and a: the vertex shader spreads r over the colour channels again.
    const int channels = e.colorPairs ? 2 : 4;
    const int from[4] = {0, e.colorPairs ? 3 : 1, 2, 3};
    std::vector<uint8_t> bytes(size_t(n) * size_t(channels));
    for (int i = 0; i < n; ++i) {
        const glm::vec4 c = glm::clamp(m.colors()[i], 0.0f, 1.0f) * 255.0f + 0.5f;
        for (int k = 0; k < channels; ++k) bytes[size_t(i * channels + k)] = uint8_t(c[from[k]]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, e.colorBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, channels, GL_UNSIGNED_BYTE, GL_TRUE, channels,
                          reinterpret_cast<void*>(0));
    glBindVertexArray(0);
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            stats_.bytes -= std::min(stats_.bytes, it->second.bytes);
            stats_.vertices -= std::min(stats_.vertices, size_t(it->second.vertexCount));
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    stats_.meshes = entries_.size();
}

}  // namespace engine
