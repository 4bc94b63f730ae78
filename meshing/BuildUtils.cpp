#include "meshing/BuildUtils.h"

// Every operation is small enough to be inlined into the shape builders' loops, where a chunk
// build spends its time, so they are all defined in the header.
