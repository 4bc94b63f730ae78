#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/Atlas.h"
#include "world/Block.h"

class BlockSet;
namespace engine {
class GameObject;
}

// Builds the small block sets tests and benches stand a world on: atlases, then blocks on them,
// each kept in the order added (a block's position is its id, an atlas's position the sub-mesh
// its faces are drawn with). The Add calls return the new block for the caller to set its faces.
class BlockSetBuilder {
  public:
    // Every atlas added from now on gets a material of its own, so a test can tell which one a
    // sub-mesh is drawn with; with `textureSize` > 0 the material also gets a blank picture of
    // that size (what block previews draw).
    BlockSetBuilder& WithMaterials(int textureSize = 0);

    // An atlas of `columns` x `rows` tiles, see-through when `alpha`.
    std::shared_ptr<Atlas> AddAtlas(const std::string& name, int columns, int rows, bool alpha);

    Cube* AddCube(const std::string& name, const std::shared_ptr<Atlas>& atlas, int light = 0);
    Fluid* AddFluid(const std::string& name, const std::shared_ptr<Atlas>& atlas);
    Cross* AddCross(const std::string& name, const std::shared_ptr<Atlas>& atlas);
    Cactus* AddCactus(const std::string& name, const std::shared_ptr<Atlas>& atlas);

    // The same tile on all six faces of a cube.
    static void SetFaces(Cube& cube, const Rect& face);

    // Adds the block set to `object` (enabling it numbers the blocks).
    BlockSet* AddTo(engine::GameObject& object) const;

    const std::vector<std::shared_ptr<Atlas>>& atlases() const { return atlases_; }
    const std::vector<std::shared_ptr<Block>>& blocks() const { return blocks_; }

  private:
    template <class Kind>
    Kind* Add(const std::string& name, const std::shared_ptr<Atlas>& atlas);

    bool materials_ = false;
    int textureSize_ = 0;
    std::vector<std::shared_ptr<Atlas>> atlases_;
    std::vector<std::shared_ptr<Block>> blocks_;
};
