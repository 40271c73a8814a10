/*
 * Builds short display and comparison strings; the case changes edit their own by-value copy in
 * place.
 */
#include "ui/StoreTexts.h"

#include <algorithm>
#include <cctype>

namespace mv::ui {

std::string StoreTexts::Times(int count) {
  std::string text = "x";  // appended: g++ 12's restrict check misreads "x" + std::to_string
  text += std::to_string(count);
  return text;
}

std::string StoreTexts::Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string StoreTexts::Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace mv::ui
