#include "tests/support/BlockSetBuilder.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "world/BlockSet.h"

BlockSetBuilder& BlockSetBuilder::WithMaterials(int textureSize) {
    materials_ = true;
    textureSize_ = textureSize;
    return *this;
}

std::shared_ptr<Atlas> BlockSetBuilder::AddAtlas(const std::string& name, int columns, int rows,
                                                 bool alpha) {
    auto atlas = std::make_shared<Atlas>(name, columns, rows, alpha);
    if (materials_) {
        atlas->material = std::make_shared<engine::Material>();
        if (textureSize_ > 0)
            atlas->material->mainTexture =
                std::make_shared<engine::Texture>(textureSize_, textureSize_);
    }
    atlases_.push_back(atlas);
    return atlas;
}

template <class Kind>
Kind* BlockSetBuilder::Add(const std::string& name, const std::shared_ptr<Atlas>& atlas) {
    auto block = std::make_shared<Kind>(name);
    block->SetAtlas(atlas);
    Kind* raw = block.get();
    blocks_.push_back(std::move(block));
    return raw;
}

Cube* BlockSetBuilder::AddCube(const std::string& name, const std::shared_ptr<Atlas>& atlas,
                               int light) {
    Cube* cube = Add<Cube>(name, atlas);
    cube->SetLight(light);
    return cube;
}

Fluid* BlockSetBuilder::AddFluid(const std::string& name, const std::shared_ptr<Atlas>& atlas) {
    return Add<Fluid>(name, atlas);
}

Cross* BlockSetBuilder::AddCross(const std::string& name, const std::shared_ptr<Atlas>& atlas) {
    return Add<Cross>(name, atlas);
}

Cactus* BlockSetBuilder::AddCactus(const std::string& name, const std::shared_ptr<Atlas>& atlas) {
    return Add<Cactus>(name, atlas);
}

void BlockSetBuilder::SetFaces(Cube& cube, const Rect& face) {
    cube.forward = cube.back = cube.right = cube.left = cube.up = cube.down = face;
}

BlockSet* BlockSetBuilder::AddTo(engine::GameObject& object) const {
    return object.AddComponent<BlockSet>(atlases_, blocks_);
}
