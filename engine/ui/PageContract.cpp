/*
 * Gathers expected paths through chained Require calls, then tests them all against a page, so one
 * run reports every gap.
 */
#include "engine/ui/PageContract.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"

namespace eng {

PageContract& PageContract::Require(std::string path) {
  // The null hasKind makes Check test for existence only.
  entries_.push_back({std::move(path), {}, nullptr});
  return *this;
}

std::vector<std::string> PageContract::Check(const SceneObject& pageRoot) const {
  std::vector<std::string> problems;
  for (const Entry& e : entries_) {
    const SceneObject* o = pageRoot.FindChild(e.path);
    if (!o) problems.push_back(page_ + ": no object at '" + e.path + "'");
    else if (e.hasKind && !e.hasKind(*o)) problems.push_back(page_ + ": '" + e.path + "' has no " + e.kind);
  }
  return problems;
}

std::vector<std::string> PageContract::CheckTemplate(Resources& resources) const {
  const auto page = resources.Load<TemplateAsset>(page_);
  // Without a loaded template there is no root to search, so this single message replaces the
  // per-entry ones.
  if (!page) return {page_ + ": the page template does not load"};
  return Check(page->Root());
}

}  // namespace eng
