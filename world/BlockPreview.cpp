// The block picker's preview of a block type, drawn with the immediate-mode GUI of the platform
// layer: the preview face's tile cut out of the atlas picture.
#include "platform/GUI.h"
#include "platform/GUIEvent.h"
#include "platform/Material.h"
#include "world/Block.h"

bool Block::DrawPreview(const Rect& rect) const {
    const engine::Rect screen(rect.x, rect.y, rect.width, rect.height);
    if (atlas && atlas->material && atlas->material->mainTexture) {
        const Rect face = GetPreviewFace();
        engine::GUI::DrawTextureWithTexCoords(
            screen, atlas->material->mainTexture,
            engine::Rect(face.x, face.y, face.width, face.height));
    }
    const engine::GUIEvent event = engine::GUIEvent::current();
    return event.type == engine::GUIEvent::Type::MouseDown && screen.Contains(event.mousePosition);
}
