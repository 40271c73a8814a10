#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace eng {

class Resources;

// What a screen expects of its page: child paths below the page's root, each optionally with a
// component kind. Screens bind their widgets by path and a missing path binds nothing, so a
// test checks each page against its screen's contract.
class PageContract {
 public:
  explicit PageContract(std::string page) : page_(std::move(page)) {}

  // An object must exist at the path (inactive objects count).
  PageContract& Require(std::string path);
  // ... and carry a T (or a subclass of it).
  template <class T>
  PageContract& Require(std::string path) {
    entries_.push_back({std::move(path), std::string(TypeName::Short<T>()),
                        [](const SceneObject& o) { return o.GetComponent<T>() != nullptr; }});
    return *this;
  }

  // What the page lacks, one message per entry ("UIPage/loading: no object at 'a/b'"); empty
  // when it provides everything.
  std::vector<std::string> Check(const SceneObject& pageRoot) const;
  // The same for the page's template, loaded by the contract's page path.
  std::vector<std::string> CheckTemplate(Resources& resources) const;
  const std::string& Page() const { return page_; }

 private:
  struct Entry {
    std::string path;
    std::string kind;                                     // empty: any object
    std::function<bool(const SceneObject&)> hasKind;
  };

  std::string page_;
  std::vector<Entry> entries_;
};

}  // namespace eng
