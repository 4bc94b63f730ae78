#pragma once

// What the player's view distance means for the world generator's follow phase and for the fog.
// 0 is the world as designed: the camera's column and its four edge neighbours, and the scene's
// own fog. A radius r keeps every column within r columns of the camera's built, and ends the fog
// before the nearest column that may be missing.
class ViewDistance {
  public:
    // The radius in chunk columns the follow phase searches.
    static int FollowRadius(int viewDistance);
    // Distance in blocks at which the fog hides everything; 0 for no end.
    static float FogEnd(int viewDistance);
};
