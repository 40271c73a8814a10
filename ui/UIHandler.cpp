/*
 * Hooks the component to the action hub through a handle, so an action that arrives after the
 * component is gone returns false instead of calling into it.
 */
#include "ui/UIHandler.h"

#include "engine/core/Handle.h"
#include "framework/ui/UIActionHandler.h"

namespace mv::ui {

void UIHandler::OnFirstFrame() {
  const eng::Handle<UIHandler> self(this);
  listenerId_ = qJ::UIActionHandler::Instance().AddActionListener(
      [self](qJ::UIAction action, const std::string& value, qJ::UIEvent* source) {
        return self && self->OnHandleAction(action, value, source);
      });
}

void UIHandler::OnRemove() {
  // Zero if the first frame never ran or the listener was already removed.
  if (listenerId_ == 0) return;
  if (auto* hub = qJ::UIActionHandler::Existing()) hub->RemoveActionListener(listenerId_);
  listenerId_ = 0;
}

}  // namespace mv::ui
