// The block picker's preview of a block type, drawn with the immediate-mode GUI of the platform
// layer; until the GUI exists nothing is drawn and no press is reported.
#include "world/Block.h"

bool Block::DrawPreview(const Rect&) const { return false; }
