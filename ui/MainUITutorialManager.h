#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace Database::PMConfig {
struct TutorialBean;
}

namespace mv::ui {

// The menu tutorial: it walks a new player through the menus, one step of the Tutorial table at
// a time, on the screen the step's row names. A step dims the menus and shows copies of the
// real buttons over them; pressing a copy runs the real screen's operation (MenuTutorOperations),
// moves the saved step on and, for most copies, shows the next step at once. A step runs one
// operation however fast the taps come. The offer step opens the limited-time offer instead,
// trying a bounded number of times. Placed in the menu scene; Instance never makes one.
class MainUITutorialManager : public qJ::SingletonBehaviour<MainUITutorialManager> {
 public:
  using BtnType = qJ::SceneObjectHelper::BtnType;

  static constexpr const char* kPanelPath = "Camera/Anchor/tutorialpanel";
  static constexpr const char* kBackCopy = "btn_gems_topbar_backpanel";
  static constexpr float kClickToNextDelay = 0.5f;  // game seconds before a tap anywhere counts
  static constexpr float kOfferRetrySeconds = 0.3f;
  static constexpr int kOfferTries = 10;  // the offer step gives up after this many asks

  // A button copy: its path below the overlay (the first segment is its key), its click sound and
  // whether the next step is asked for at once after the press.
  struct Copy {
    const char* path;
    BtnType kind;
    bool triggerNext;
  };
  static const std::array<Copy, 14>& Copies();
  // Groups that only show something, with no button.
  static constexpr std::array<const char*, 3> kDisplayOnly{"levelmode_gun_power", "store_item",
                                                           "store_max_hp"};

  eng::Handle<eng::SceneObject> panel, bg, bgClickToNext, girlLeft, girlRight, gpDialogueTop,
      gpDialogueBottom;
  eng::Handle<eng::UILabel> lbDialoguetTop, lbDialogueBottom, lbTrainHPCost;
  eng::Handle<eng::UIBoxCollider> backCollider;
  std::map<std::string, eng::Handle<eng::SceneObject>> buttons;  // copy groups by key
  bool isTutoring = false;

  template <class S>
  static void Describe(S&) {}

  // Whether the scene's tutorial shows a step now; false without one.
  static bool IsTutoring();
  // Shows the saved step when it belongs to the menu screen now current (true), else hides.
  bool TriggerTutor();
  void Hide();
  // The step a copy's press may still run an operation for; -1 when none (hidden, or pressed).
  int ArmedStep() const { return armedStep_; }
  // How many times the running (or last) offer step asked for the offer.
  int OfferTries() const { return offerTries_; }
  bool IsOfferRunning() const { return offerRunning_; }

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  // Looks the overlay up and binds the copies, once.
  void Build();
  eng::Component* InitButton(const Copy& copy);
  void Press(const std::string& key, bool triggerNext);
  void PressClickToNext();
  void SetTutor(const Database::PMConfig::TutorialBean& row);
  void HideAll();
  void FitBackCollider();
  // Each shown copy takes its real widget's place.
  void Follow();
  eng::Routine OfferC();

  bool built_ = false;
  int armedStep_ = -1;
  int offerTries_ = 0;
  bool offerRunning_ = false;
};

}  // namespace mv::ui
