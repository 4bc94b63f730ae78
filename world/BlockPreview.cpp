// The block picker's preview of a block type, drawn with the immediate-mode GUI of the platform
// layer: the preview face's tile cut out of the atlas picture.
#include "platform/gui/GUI.h"
#include "platform/gui/GUIEvent.h"
#include "platform/render/Material.h"
#include "world/Block.h"

bool Block::DrawPreview(const Rect& rect) const {
    if (atlas && atlas->material && atlas->material->mainTexture)
        engine::GUI::DrawTextureWithTexCoords(rect, atlas->material->mainTexture, GetPreviewFace());
    const engine::GUIEvent event = engine::GUIEvent::current();
    return event.type == engine::GUIEvent::Type::MouseDown && rect.Contains(event.mousePosition);
}
