#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace qJ {

// Instantiating templates, searching children, layers and tags through a subtree, parenting
// with a reset transform, and buttons that sound before they call back.
class SceneObjectHelper {
 public:
  // The click sound of a button.
  enum class BtnType { Normal = 0, Back = 1, SwitchPage = 2, SwitchItem = 3, Play = 4, Locked = 5, None = 6 };

  // --- instantiation; templates by path come from TemplateManager ---
  // A copy that destroys itself after `duration` game seconds.
  static eng::SceneObject& Initiate(const eng::SceneObject& original, float duration);
  static eng::SceneObject& Initiate(const eng::SceneObject& original, const eng::Vector3& position,
                                    const eng::Quaternion& rotation, float duration);
  static eng::SceneObject& Initiate(const eng::SceneObject& original, const eng::Vector3& position,
                                    const eng::Quaternion& rotation);
  // Nothing (logged) for a path without an object template.
  static eng::SceneObject* Initiate(const std::string& name);
  static eng::SceneObject* Initiate(const std::string& name, float duration);

  // --- children ---
  // The active subtree below `parent`, depth first, `parent` left out.
  static std::vector<eng::SceneObject*> getAllChildren(eng::SceneObject& parent);
  static eng::SceneObject* FindFromAllChildren(eng::SceneObject& parent, std::string_view name);
  // Parents the child with local scale 1, position 0 and no rotation.
  static void AddChild(eng::SceneObject& parent, eng::SceneObject& child);
  // The object and, when recursive, its active subtree.
  static void SetLayer(eng::SceneObject& object, int layer, bool isRecursive);
  static void SetTag(eng::SceneObject& object, const std::string& tag, bool isRecursive);
  // A new empty object under TempContainer.
  static eng::SceneObject& CreateTempEmptyObject(std::string name = "GameObject");

  // --- buttons ---
  static std::string_view GetSoundURI(BtnType type);
  // What a click does: the kind's sound once (none for None), then the callback.
  static std::function<void()> ClickHandler(std::function<void()> callback, BtnType type);
  // Makes the object a button of the widget kit with that one click handler (WidgetButtonKit).
  static eng::Component* AddButtonScript(eng::SceneObject& object, std::function<void()> callback,
                                         BtnType type = BtnType::Normal);
  // The same, kind Normal, on the child at the path; nothing (logged) when there is no such child.
  static eng::Component* AddButtonScriptInChild(eng::SceneObject& object, std::string_view path,
                                                std::function<void()> callback);
};

}  // namespace qJ
