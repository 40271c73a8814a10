#include "ui/AbsDialogState.h"

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"

namespace mv::ui {
namespace {

// The stored easing as the widget kit's curve; a curve without keys eases linearly.
eng::KeyframeCurve PopCurve() {
  const Database::TuningCurve& stored =
      Database::GlobalConfig::Instance().windownOpenAnimationCurve;
  if (stored.Empty()) return eng::KeyframeCurve::Linear();
  eng::KeyframeCurve curve;
  for (const Database::CurveKey& k : stored.Keys())
    curve.keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return curve;
}

}  // namespace

AbsDialogState::AbsDialogState(std::string key, bool hasTopBar)
    : AbsBrumbleGameUIState(std::move(key), hasTopBar) {
  eng::SceneObject* root = GetPanel();
  if (root) panel = root->GetComponent<eng::UIPanel>();
  if (!panel)
    eng::Log::Error("dialog '", this->key, "': no panel object with a UIPanel in the scene");
}

eng::Routine AbsDialogState::PushIn(qJ::IUIState* previous, const qJ::UIMessages& messages) {
  return EnterC(previous, messages, true);
}

eng::Routine AbsDialogState::PushOut(qJ::IUIState*, const qJ::UIMessages&) { return LeaveC(true); }

void AbsDialogState::OnShow(const qJ::UIMessages& messages) {
  AbsBrumbleGameUIState::OnShow(messages);
  if (!panel) return;
  eng::TweenScale& pop = panel->Owner().GetOrAddComponent<eng::TweenScale>();
  pop.from = {kPopFromScale, kPopFromScale, 1.0f};
  pop.to = eng::Vector3::One();
  pop.duration = kPopSeconds;
  pop.style = eng::UITweener::Style::Once;
  pop.animationCurve = PopCurve();
  pop.SetTweenFactor(0.0f);
  pop.ResetToBeginning();
  pop.SetEnabled(true);
  pop.PlayForward();
}

void AbsDialogState::InitCloseButton(const std::string& path, std::function<void()> callback,
                                     BtnType kind) {
  auto* close = dynamic_cast<eng::UIButton*>(InitButton(path, std::move(callback), kind));
  if (!close) return;
  const eng::Color normal = close->DefaultColor();
  close->hover = normal;
  close->pressed = normal;
  close->disabledColor = normal;
}

}  // namespace mv::ui
