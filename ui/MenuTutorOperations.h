#pragma once
#include <functional>
#include <map>
#include <string>

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace qJ {

// What the menu tutorial's button copies do, by copy key: the real screen's operation a press
// runs, and the real widget the copy takes the place of while its step shows. The menu screens'
// module fills it at start-up (the tutorial sits below the screens it drives); a key without an
// entry does nothing and stays where the layout put it.
class MenuTutorOperations {
 public:
  struct Entry {
    std::function<void()> run;                  // the real operation
    std::function<eng::SceneObject*()> target;  // the real widget now; none: leave the copy
  };

  // The world's table, made on first use.
  static MenuTutorOperations& Of(eng::World& world);

  void Set(const std::string& key, Entry entry) { entries_[key] = std::move(entry); }
  const Entry* Find(const std::string& key) const;

 private:
  std::map<std::string, Entry> entries_;
};

}  // namespace qJ
