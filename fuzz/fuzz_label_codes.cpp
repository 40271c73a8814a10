// Label texts come from the tables and from players: colour codes in any text must parse or
// stay literal, never crash, and stripping must agree with parsing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/LabelText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string joined;
  for (const eng::TextSpan& s : eng::LabelText::Parse(text, eng::Color::White())) joined += s.text;
  if (joined != eng::LabelText::StripCodes(text)) std::abort();
  std::size_t inLines = 0;
  for (const auto& line : eng::LabelText::Lines(text, eng::Color::White(), size % 2 == 0))
    for (const eng::TextSpan& s : line) inLines += s.text.size();
  if (inLines > size) std::abort();
  (void)eng::LabelText::FixedAdvanceWidth(text, 20.0f);
  return 0;
}
