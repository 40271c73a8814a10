#pragma once
#include <string>

namespace Database::PMConfig {

// One step of the in-play tutorial ("Excel/#PlayingTutor"); fields named as the file's keys.
struct PlayingTutorBean {
  int Level = 0;               // the level the step belongs to; the key
  int Step = 0;                // step number reported to analytics
  int Order = 0;               // order of the step within its level
  std::string Panel;           // play screen key; "gameplaypanel" marks steps on the HUD itself
  std::string Button;          // the widgets the step shows
  std::string BlinkButton;     // the widgets the step makes blink
  int AutoNextStepSec = 0;     // > 0: the step moves on by itself after so many seconds
  std::string WaitNextSignal;  // signals that move the step on, split by "|"
  std::string Action;          // finger animation: "fingermove:rotate" or "fingermove:joystick"
  std::string Dialogue;        // the step's text; "0" means none

  template <class S>
  static void Describe(S& s) {
    s.Field("Level", &PlayingTutorBean::Level).Field("Step", &PlayingTutorBean::Step);
    s.Field("Order", &PlayingTutorBean::Order).Field("Panel", &PlayingTutorBean::Panel);
    s.Field("Button", &PlayingTutorBean::Button).Field("BlinkButton", &PlayingTutorBean::BlinkButton);
    s.Field("AutoNextStepSec", &PlayingTutorBean::AutoNextStepSec);
    s.Field("WaitNextSignal", &PlayingTutorBean::WaitNextSignal);
    s.Field("Action", &PlayingTutorBean::Action).Field("Dialogue", &PlayingTutorBean::Dialogue);
  }
};

}  // namespace Database::PMConfig
