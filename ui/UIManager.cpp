/*
 * Runs the play scene's aim marks, clock label and floating hit texts. The flag isNormal ties the
 * marks together: setAimCross and setAimCircle set it along with the two objects, and OnFrame
 * moves the circle only while it is false. The Pop methods all go through Float, which takes a
 * text from the pool and starts its tween; the label is filled in afterwards. SetTouchable and
 * SaveStore act on other singletons and leave this object's state alone.
 */
#include "ui/UIManager.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "player/weapon/PlayerDecor.h"
#include "ui/MainUIManager.h"
#include "ui/MvUITag.h"
#include "ui/TweenTextPosition.h"

namespace mv::ui {

void UIManager::SetActive(const eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void UIManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  // At once, not on the first frame: the HUD's first entry may choose a mark before that.
  uiTags.clear();
  for (MvUITag* tag : Owner().GetComponentsInChildren<MvUITag>(true)) uiTags.emplace_back(tag);
  HideAim();
}

void UIManager::OnFrame() {
  if (isNormal || !aimPointCircle || !aimPointCircle->ActiveSelf()) return;
  // The circle stays where it is until loading has finished, even if it is already showing.
  if (!mv::PlayLoadingHelper::Instance().IsLoadingFinished()) return;
  qJ::PlayerDecor* decor = qJ::PlayerDecor::Instance();
  eng::UICamera* camera = UiCamera();
  if (!decor || !camera) return;
  const eng::Vector2 screen = decor->GetGunAimCrossScreenPos();
  // The gun's aim point is in screen pixels, so it goes through the UI camera into world space
  // before the circle is placed and lowered.
  eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  world.y -= kCircleDrop;
  aimPointCircle->SetPosition(world);
}

eng::UICamera* UIManager::UiCamera() const {
  // A set uiCamera decides alone: if it carries no UICamera the result is null, with no search of
  // the root.
  if (uiCamera) return uiCamera->GetComponent<eng::UICamera>();
  // Unset: the camera of the UI root the HUD's page sits in.
  return Owner().Root().GetComponentInChildren<eng::UICamera>(true);
}

// isNormal keeps its value, so the mode is remembered but neither mark shows. OnFrame then stops
// at the inactive circle until setAimCircle shows it again.
void UIManager::HideAim() {
  SetActive(aimPointCircle, false);
  SetActive(aimPointCross, false);
}

void UIManager::setAimCross() {
  isNormal = true;
  SetActive(aimPointCircle, false);
  SetActive(aimPointCross, true);
}

void UIManager::setAimCircle() {
  isNormal = false;
  SetActive(aimPointCircle, true);
  SetActive(aimPointCross, false);
}

std::string UIManager::RemainTimeText(double remainSec) {
  // The cast drops the fraction: 125.9 becomes 125 and reads "2:5".
  const int whole = static_cast<int>(remainSec);
  std::string text = std::to_string(whole / 60);
  text += ':';
  text += std::to_string(whole % 60);
  return text;
}

void UIManager::UpdateRemainTime(double remainSec, bool active) {
  if (!lbRemainSec) return;
  lbRemainSec->Owner().SetActive(active);
  // Written even when the label is being hidden, so it holds the current time.
  lbRemainSec->SetText(RemainTimeText(remainSec));
}

eng::SceneObject* UIManager::Float(const char* path, const eng::Vector3& at) {
  eng::SceneObject* text = qJ::MvObjectPool::Instance().Obtain(path, kTextSeconds);
  if (!text) return nullptr;
  // A pooled text may already carry the tween from an earlier use; it is reused and restarted at
  // the new point, and added only when absent.
  text->GetOrAddComponent<TweenTextPosition>().Begin(at);
  return text;
}

void UIManager::PopEnemyDamage(const eng::SceneObject& target,
                               Database::GlobalConfig::BodyOrgan organ) {
  using Organ = Database::GlobalConfig::BodyOrgan;
  // A head shot floats its own pooled object without touching a label; body and limb share one
  // object and differ in wording. A value outside the three floats nothing.
  switch (organ) {
    case Organ::Head:
      Float(kHeadShot, target.Position());
      return;
    case Organ::Body:
      PopText(target, "BODY SHOT", kHitYellow);
      return;
    case Organ::Limb:
      PopText(target, "LEG SHOT", kHitYellow);
      return;
  }
}

void UIManager::PopText(const eng::SceneObject& target, std::string_view strText,
                        const eng::Color& color) {
  eng::SceneObject* text = Float(kText, target.Position());
  eng::UILabel* label = text ? text->GetComponent<eng::UILabel>() : nullptr;
  if (!label) return;
  // Text and colour are both set on each use, because a pooled label can still hold those of its
  // last one.
  label->SetText(std::string(strText));
  label->color = color;
}

void UIManager::PopScore(const eng::SceneObject& target, int score, const eng::Color& color) {
  // The draws keep their order (x, y, z) so a seeded run floats the same way.
  const float x = eng::Random::Range(-1.0f, 1.0f);
  const float y = eng::Random::Range(-2.0f, -1.0f);
  const float z = eng::Random::Range(-1.0f, 1.0f);
  // The y draw lies between -2 and -1, so the score starts below the target: at height 5 it
  // appears between 3 and 4. The x and z draws spread scores by up to 1 either way, so quick hits
  // overlap less.
  eng::SceneObject* text = Float(kTextScore, target.Position() + eng::Vector3{x, y, z});
  eng::UILabel* label = text ? text->GetComponent<eng::UILabel>() : nullptr;
  if (!label) return;
  std::string shown(1, '+');
  shown += std::to_string(score);
  label->SetText(std::move(shown));
  label->color = color;
}

void UIManager::SetTouchable(bool flag) {
  eng::World* world = eng::World::Current();
  if (!world) return;
  eng::SceneObject* manager = nullptr;
  // Each scene has its own manager owning the camera. If the matching one does not exist yet, the
  // call does nothing and the request is not remembered.
  if (mv::SceneManager::Instance().IsPlayingScene()) {
    if (qJ::PlayingUIManager* playing = qJ::PlayingUIManager::Existing())
      manager = &playing->Owner();
  } else if (qJ::MainUIManager* menu = qJ::MainUIManager::Existing()) {
    manager = &menu->Owner();
  }
  eng::UICamera* camera = manager ? manager->GetComponentInChildren<eng::UICamera>(true) : nullptr;
  if (camera) camera->SetInputEnabled(flag);
}

void UIManager::SaveStore() {
  if (Database::GXController* controller = Database::GXController::Existing();
      controller && controller->model)
    controller->model->flush();
}

void UIManager::OnApplicationFocus(bool) { SaveStore(); }
// The flag is ignored, so the store is saved on resuming as well as on pausing.
void UIManager::OnApplicationPause(bool) { SaveStore(); }

}  // namespace mv::ui
