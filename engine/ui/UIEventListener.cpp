/*
 * Relays each pointer event to its handler list, passing the owning object first so one handler
 * can serve several objects. Get reuses a listener already present, so handlers from separate
 * callers gather in the same lists.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/SceneObject.h"

namespace eng {

UIEventListener& UIEventListener::Get(SceneObject& object) { return object.GetOrAddComponent<UIEventListener>(); }

void UIEventListener::OnPress(bool pressed) { onPress.Invoke(Owner(), pressed); }
void UIEventListener::OnClick() { onClick.Invoke(Owner()); }
void UIEventListener::OnDragStart() { onDragStart.Invoke(Owner()); }
void UIEventListener::OnDrag(Vector2 delta) { onDrag.Invoke(Owner(), delta); }
void UIEventListener::OnDragEnd() { onDragEnd.Invoke(Owner()); }
void UIEventListener::OnHover(bool over) { onHover.Invoke(Owner(), over); }
void UIEventListener::OnSelect(bool selected) { onSelect.Invoke(Owner(), selected); }

}  // namespace eng
