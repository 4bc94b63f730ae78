#include "platform/render/MeshFilter.h"

// The holder is plain data; this unit keeps the one-pair-per-class layout and gives the class a
// home for behaviour it may gain (bounds, for example).
