#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/ui/AbsRoutineUIState.h"

namespace eng {
class Component;
}
namespace Database {
class GXController;
class GXModel;
}  // namespace Database

namespace mv::ui {

// The base of every screen of both scenes. A screen is entered the same way forward and back
// (its panel shown unless it returns from a dialog, Reset, OnShow with the top-bar rule, the
// tutorial check, AfterTutorial) and left the same way (its panel hidden unless a dialog opens
// over it, OnClose). Both transitions start one frame after the manager's move; each ends one
// frame after its steps, so a screen is busy for that frame and the manager refuses moves then.
// The key is also the name of the screen's root object (its panel) in the scene.
class AbsBrumbleGameUIState : public qJ::AbsRoutineUIState {
 public:
  using BtnType = qJ::SceneObjectHelper::BtnType;

  bool hasTopBar = false;  // the top bar shows while this full-screen screen is current
  bool isTriggerTutor =
      false;  // the last tutorial check's answer (during Reset: the previous opening's)

  AbsBrumbleGameUIState(std::string key, bool hasTopBar);

  // The screen's root object, found by its name once and then kept; none when the scene lacks it.
  eng::SceneObject* GetPanel();
  // The game's controller and its saved model, which screens read and change.
  static Database::GXController& controller();
  static Database::GXModel& model();
  // Dialogs open over the current full-screen screen and leave the top bar alone.
  virtual bool IsDialog() const { return false; }
  // Whether the state is a dialog; an absent state is not.
  static bool IsDialog(const qJ::IUIState* state);
  // The object and everything below it become active or inactive.
  static void SetActiveAll(eng::SceneObject& object, bool active);
  // The phone's back key while this screen is current: true when the screen handled it (a claim
  // dialog claims), false to go back as usual.
  virtual bool OnBackKey() { return false; }

  using qJ::AbsRoutineUIState::PopIn;
  using qJ::AbsRoutineUIState::PopOut;
  using qJ::AbsRoutineUIState::PushIn;
  using qJ::AbsRoutineUIState::PushOut;

 protected:
  // --- moves back do what moves forward do ---
  eng::Routine PopIn(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  eng::Routine PopOut(qJ::IUIState* next, const qJ::UIMessages& messages) override;

  // --- what each screen fills ---
  // The name of the root object.
  virtual std::string GoName() const = 0;
  // Fills the widgets from the saved state and the move's messages (possibly none).
  virtual void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) = 0;
  // The top-bar rule; an override calls it first where the rule is wanted.
  virtual void OnShow(const qJ::UIMessages& messages);
  // Hides the host's ads; an override calls it to keep them hidden.
  virtual void OnClose();
  // Makes the child at the path a button that plays the kind's click sound and then calls back;
  // none (and nothing bound) when the path does not exist.
  virtual eng::Component* InitButton(const std::string& path, std::function<void()> callback,
                                     BtnType kind = BtnType::Normal);
  // Asks the tutorial of the loaded scene for a step for this screen; keeps the answer.
  virtual bool OnTutorial();
  virtual bool TriggerMainUITutorial();
  virtual bool TriggerPlayingTutorial();
  // The screen's reaction to whether a tutorial step is now showing.
  virtual void AfterTutorial(bool /*isShowTutor*/) {}

  // --- the steps the kinds of screen share ---
  // Shows the root (when `showRoot`), then Reset, OnShow, the tutorial check; ends a frame later.
  eng::Routine EnterC(qJ::IUIState* previous, qJ::UIMessages messages, bool showRoot);
  // Hides the root (when `hideRoot`), then OnClose; ends a frame later.
  eng::Routine LeaveC(bool hideRoot);

 private:
  eng::Handle<eng::SceneObject> panel_;  // the root object once found
};

}  // namespace mv::ui
