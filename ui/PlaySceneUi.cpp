/*
 * Forwards calls made through three interfaces to whichever HUD objects exist at that moment.
 * Install registers one adapter under all three, and from then on each call looks its target up
 * afresh instead of keeping a pointer, so a scene change leaves nothing stale here. A missing
 * target turns a command into a no-op and a query into null or false. The adapter has no state of
 * its own, and its calls can come in any order.
 */
#include "ui/PlaySceneUi.h"

#include <memory>
#include <string>

#include "data/tables/PropBean.h"
#include "engine/core/World.h"
#include "level/PlayingUIManager.h"
#include "ui/HitWarnManager.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/UIDangerWarn.h"
#include "ui/UIManager.h"
#include "ui/UIPlayingState.h"
#include "ui/WorldObjectUIManager.h"

namespace mv::ui {

void PlaySceneUi::Install(eng::World& world) {
  // One object stands behind all three services, so the interfaces are views of the same adapter.
  auto ui = std::make_shared<PlaySceneUi>();
  world.SetService<qJ::IInLevelUIHelper>(ui);
  world.SetService<qJ::IWorldObjectUIManager>(ui);
  world.SetService<qJ::IPlayingTutorial>(ui);
}

void PlaySceneUi::PopEnemyDamage(const eng::SceneObject& target,
                                 Database::GlobalConfig::BodyOrgan organ) {
  if (UIManager* ui = UIManager::Instance()) ui->PopEnemyDamage(target, organ);
}

void PlaySceneUi::PopText(const eng::SceneObject& target, std::string_view text,
                          const eng::Color& color) {
  if (UIManager* ui = UIManager::Instance()) ui->PopText(target, text, color);
}

void PlaySceneUi::PopScore(const eng::SceneObject& target, int score, const eng::Color& color) {
  if (UIManager* ui = UIManager::Instance()) ui->PopScore(target, score, color);
}

// Goes to a static function, so unlike its neighbours it makes no instance check here;
// SetAimCrossFollowCamera does the same.
void PlaySceneUi::SetTouchable(bool on) { UIManager::SetTouchable(on); }

void PlaySceneUi::UpdateRemainTime(float seconds, bool show) {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateRemainTime(seconds, show);
}

void PlaySceneUi::SetDangerWarn(bool on) {
  if (UIDangerWarn* warn = UIDangerWarn::Instance()) warn->SetBlood(on);
}

void PlaySceneUi::SetAimCrossFollowCamera(bool follow) {
  UIManager::IsAimCrossFollowCamera(follow);
}

void PlaySceneUi::HideAimCrossAndCircle() {
  if (UIManager* ui = UIManager::Instance()) ui->HideAim();
}

void PlaySceneUi::ShowNormalAimCross() {
  if (UIManager* ui = UIManager::Instance()) ui->setAimCross();
}

void PlaySceneUi::ShowAimCircle() {
  if (UIManager* ui = UIManager::Instance()) ui->setAimCircle();
}

void PlaySceneUi::ShowDir(const eng::SceneObject& shooter) {
  if (HitWarnManager* warns = HitWarnManager::Instance()) warns->ShowDir(shooter);
}

void PlaySceneUi::StopLabelScan() {
  if (UIManager* ui = UIManager::Instance()) ui->StopLabelScan();
}

// The soldier, the seconds and the kill flag are dropped: the call only tells the UI to update its
// scan label.
void PlaySceneUi::UpdateLableScan(const eng::SceneObject&, float, bool) {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateLableScan();
}

void PlaySceneUi::NextWave(int wave) {
  // Two things can be absent, the screen manager and its playing state; either one leaves `hud`
  // null and the wave unannounced.
  qJ::PlayingUIManager* screens = qJ::PlayingUIManager::Existing();
  if (auto* hud =
          screens ? screens->GetState<UIPlayingState>(qJ::PlayingUIManager::UI_PLAYING) : nullptr)
    hud->NextWave(wave);
}

void PlaySceneUi::Next(std::string_view key, const Database::PMConfig::PropBean& item) {
  // The prop travels as the only entry of the message list handed to the screen being opened.
  if (qJ::PlayingUIManager* screens = qJ::PlayingUIManager::Existing())
    screens->Next(std::string(key), {item});
}

eng::SceneObject* PlaySceneUi::AimPointCross() const {
  UIManager* ui = UIManager::Instance();
  // Null has two causes, no UIManager or an empty cross handle, so callers must test the result.
  return ui ? ui->aimPointCross.Get() : nullptr;
}

void PlaySceneUi::Add(eng::SceneObject& worldObject, eng::SceneObject& uiObject, float offsetX,
                      float offsetY) {
  if (WorldObjectUIManager* markers = WorldObjectUIManager::Instance())
    markers->Add(worldObject, uiObject, {offsetX, offsetY});
}

void PlaySceneUi::Remove(eng::SceneObject& worldObject) {
  if (WorldObjectUIManager* markers = WorldObjectUIManager::Instance())
    markers->Remove(worldObject);
}

void PlaySceneUi::Signal(std::string_view name) {
  if (PlayingTutorialManager* tutorial = PlayingTutorialManager::Instance()) tutorial->Signal(name);
}

bool PlaySceneUi::TriggerTutor() {
  PlayingTutorialManager* tutorial = PlayingTutorialManager::Instance();
  // Without a tutorial the answer is false, the same as when the tutorial has nothing to show.
  return tutorial && tutorial->TriggerTutor();
}

void PlaySceneUi::Hide() {
  if (PlayingTutorialManager* tutorial = PlayingTutorialManager::Instance()) tutorial->Hide();
}

bool PlaySceneUi::IsTutoring() const {
  const PlayingTutorialManager* tutorial = PlayingTutorialManager::Instance();
  return tutorial && tutorial->IsTutoring();
}

}  // namespace mv::ui
