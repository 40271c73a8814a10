#pragma once
#include <string>

namespace mv::ui {

// The texts the store and its dialogs build from table rows.
struct StoreTexts {
  StoreTexts() = delete;
  // "x" and the count ("x3").
  static std::string Times(int count);
  // ASCII case changes: the tables' currency names are compared lower-cased, titles shown upper.
  static std::string Lower(std::string text);
  static std::string Upper(std::string text);
};

}  // namespace mv::ui
