#pragma once
#include <string>

namespace Database::PMConfig {

// One step of the menu tutorial ("Excel/#Tutorial"); fields named exactly as the file's keys.
struct TutorialBean {
  int Order = 0;                // the step (= the saved step number, from 0); the key
  int Step = 0;                 // step number reported to analytics
  std::string Panel;            // menu screen the step shows on
  std::string Button;           // the button the step highlights
  int HasGirl = 0;              // 1 shows the guide figure
  int GirlDirection = 0;        // 0 left, otherwise right
  int HasDialogue = 0;          // 1 shows a dialogue text
  int DialogueDirection = 0;    // 0 bottom, otherwise top
  int IsClickToNext = 0;        // 1: a tap after 0.5 s moves on
  std::string Event;            // "sale" leads to the limited-time offer
  int ResetStep = 0;            // non-zero: a game started at this step resumes there
  std::string DialogueContent;  // the dialogue text

  template <class S>
  static void Describe(S& s) {
    s.Field("Order", &TutorialBean::Order).Field("Step", &TutorialBean::Step);
    s.Field("Panel", &TutorialBean::Panel).Field("Button", &TutorialBean::Button);
    s.Field("HasGirl", &TutorialBean::HasGirl).Field("GirlDirection", &TutorialBean::GirlDirection);
    s.Field("HasDialogue", &TutorialBean::HasDialogue);
    s.Field("DialogueDirection", &TutorialBean::DialogueDirection);
    s.Field("IsClickToNext", &TutorialBean::IsClickToNext).Field("Event", &TutorialBean::Event);
    s.Field("ResetStep", &TutorialBean::ResetStep).Field("DialogueContent", &TutorialBean::DialogueContent);
  }
};

}  // namespace Database::PMConfig
