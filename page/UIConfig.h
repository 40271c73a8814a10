#pragma once
#include <string>
#include <string_view>

namespace mv::ui {

// Where the page templates are.
struct UIConfig {
  static constexpr const char* TemplateDir = "UIPage/";

  // The folder and the name joined, with a "/" between them unless the folder ends with one.
  static std::string GetTemplatePath(std::string_view name, std::string_view folder = TemplateDir);
};

}  // namespace mv::ui
