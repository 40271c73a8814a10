#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIPanel.h"

namespace mv::ui {

// A small window: an object with a panel that is shown whole (its panel opaque again) and
// closed whole.
class MvWindow : public eng::Component {
 public:
  eng::Handle<eng::UIPanel> panel;  // on the same object, found at creation

  // The panel's alpha; 1 without a panel.
  float Alpha() const { return panel ? panel->alpha : 1.0f; }
  void SetAlpha(float alpha) {
    if (panel) panel->alpha = alpha;
  }

  // Nothing when already shown; else the object and everything below it become active, opaque.
  virtual void Show();
  // The object and everything below it become inactive.
  virtual void Close();
  bool IsShow() const;

 protected:
  void OnCreate() override;
};

}  // namespace mv::ui
