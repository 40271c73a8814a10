#pragma once
#include <optional>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshDraw.h"
#include "engine/render/UiPass.h"

namespace eng {

// Everything one frame draws. Filled per frame by the scene, then handed to a renderer.
struct DrawList {
  std::vector<CameraView> cameras;            // drawn by depth; equal depths in list order
  std::vector<MeshDraw> meshes;               // each camera draws those its mask selects
  std::optional<DirectionalLight> light;      // none: meshes show their full colour
  std::vector<UiPass> ui;                     // screen overlays, ordered with the cameras

  void Clear() {
    cameras.clear();
    meshes.clear();
    light.reset();
    ui.clear();
  }
};

}  // namespace eng
