#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/XmlElement.h"

namespace Database {

// Shared reading rules of the version file and the asset list. Every failure throws
// std::invalid_argument naming the file and the attribute, so a bad download stops the update
// with a clear message.
class UpdateFileFields {
 public:
  // The root element of the XML `text`.
  static eng::XmlElement Root(std::string_view text, std::string_view file);
  // The root's children when it holds nothing but elements.
  static const std::vector<eng::XmlElement>& Entries(const eng::XmlElement& root,
                                                     std::string_view file);
  // "True" or "False" in any letter case, blanks around allowed; missing reads as empty (an error).
  static bool Bool(const eng::XmlElement& element, std::string_view attribute,
                   std::string_view file);
  // A decimal whole number that fits an int, blanks around allowed.
  static int Int(const eng::XmlElement& element, std::string_view attribute, std::string_view file);
  // A bundle identifier that may become a file name (ResourceCommon::IsBundleName).
  static std::string BundleName(std::string value, std::string_view what, std::string_view file);
};

}  // namespace Database
