#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/XmlElement.h"

namespace eng {

// Reads XML text that comes from outside (downloaded lists): a well-formed document with one
// root element, nested at most kMaxDepth deep.
class XmlReader {
 public:
  static constexpr int kMaxDepth = 32;

  // The root element, or nothing with the reason (and the byte offset) in `error`.
  static std::optional<XmlElement> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace eng
