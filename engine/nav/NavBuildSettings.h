#pragma once

namespace eng {

// Every number the navmesh build uses, in one place. The defaults fit the game's soldiers,
// hostages and friends (an upright body 1.8 m tall and 0.4 m in radius, like the player's
// capsule) on maps built in metres: walls of the map keep their centres this far away, doorways
// narrower than two radii are closed, and ledges up to the player's step height are walked.
struct NavBuildSettings {
  // --- the agent the mesh is built for (world units, degrees)
  float agentHeight = 1.8f;     // free space needed above the floor
  float agentRadius = 0.4f;     // how far the mesh keeps from walls and edges
  float agentMaxClimb = 0.3f;   // highest step walked up or down (the player's step offset)
  float agentMaxSlope = 45.0f;  // steepest floor still walkable (the player's slope limit)

  // --- the voxel grid the geometry is sampled on
  float cellSize = 0.2f;    // horizontal cell edge: half the radius
  float cellHeight = 0.1f;  // vertical cell edge: a third of the climb

  // --- the polygons made from the walkable cells
  float regionMinSize = 2.0f;         // islands smaller than this many metres across are dropped
  float regionMergeSize = 6.0f;       // regions smaller than this are merged into neighbours
  float edgeMaxLength = 12.0f;        // long border edges are split at this length
  float edgeMaxError = 1.3f;          // how far (in cells) simplified borders may stray
  int vertsPerPoly = 6;               // polygon corners, at most 6
  float detailSampleDistance = 6.0f;  // height samples every this many cells (0: none)
  float detailSampleMaxError = 1.0f;  // heights may differ from the floor by this many cells

  // --- queries
  // How far from a point (half sizes of a box around it) a destination or an agent's position
  // is looked for on the mesh.
  float snapHorizontal = 2.0f;
  float snapVertical = 3.0f;

  // --- limits that keep a broken map from eating the machine
  int maxGridCells = 4000 * 4000;  // a map larger than this (in cells) is refused
};

}  // namespace eng
