/*
 * Raises the action on the shared hub, naming this event as source.
 */
#include "framework/ui/UIEvent.h"

#include "framework/ui/UIActionHandler.h"

namespace qJ {

void UIEvent::DoAction() { UIActionHandler::Instance().HandleAction(uiAction, actionValue, this); }

}  // namespace qJ
