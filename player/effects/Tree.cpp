/*
 * Turns a flat card with the camera about the vertical axis. The camera is looked up on the first
 * frame, and again in later frames while the handle is empty.
 */
#include "player/effects/Tree.h"

#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"

namespace qJ {

eng::SceneObject* Tree::FindCamera() {
  // While a GlobalReference exists its camScene is the answer, even when empty; the main camera is
  // asked only without one.
  if (GlobalReference* ref = GlobalReference::Instance()) return ref->camScene.Get();
  eng::Camera* main = eng::Camera::Main();
  return main ? &main->Owner() : nullptr;
}

void Tree::OnFirstFrame() { player = FindCamera(); }

void Tree::OnFrame() {
  if (!player) player = FindCamera();
  if (!player) return;
  const eng::Vector3 own = Owner().EulerAngles();
  Owner().SetEulerAngles({own.x, player->EulerAngles().y, own.z});
}

}  // namespace qJ
