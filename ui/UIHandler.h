#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/UIAction.h"

namespace qJ {
class UIEvent;
}

namespace mv::ui {

// A listener of the scene's UI actions: from its first frame its OnHandleAction hears every
// action raised on the hub. The base accepts every action and does nothing with it.
class UIHandler : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}

  virtual bool OnHandleAction(qJ::UIAction /*action*/, const std::string& /*actionValue*/,
                              qJ::UIEvent* /*source*/) {
    return true;
  }

 protected:
  void OnFirstFrame() override;
  void OnRemove() override;

 private:
  int listenerId_ = 0;  // on the hub; 0 while not listening
};

}  // namespace mv::ui
