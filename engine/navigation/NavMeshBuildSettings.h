#pragma once
// How nav meshes are baked: one agent size for every agent of the game (the guard dog is the one that walks),
// and the grid Recast works on. The defaults let a dog-sized agent through the house's doors and up its
// stairs.
namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.3f;  // kept away from walls by this much
    float agentHeight = 1.0f;  // needs this much room above the floor
    float agentClimb = 0.35f;  // steps it walks up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.1f;     // grid cell across (world units)
    float cellHeight = 0.02f;  // grid cell up (world units): agents stand up to this much above the floor
};

}  // namespace engine
