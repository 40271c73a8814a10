/*
 * Builds template paths: "UIPage/" or "UIPage" with "topbar" gives "UIPage/topbar".
 */
#include "page/UIConfig.h"

namespace mv::ui {

std::string UIConfig::GetTemplatePath(std::string_view name, std::string_view folder) {
  std::string path(folder);
  if (!folder.ends_with('/')) path += '/';
  path += name;
  return path;
}

}  // namespace mv::ui
