#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// One element of a read XML document, as a plain value.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in document order
  std::vector<XmlElement> children;                             // child elements, in order
  int otherChildren = 0;  // text, comments and other non-element children (blank text not counted)

  // The attribute's value; attribute names are case-sensitive.
  const std::string* Find(std::string_view attribute) const;
  // The value, or the empty string when the attribute is missing.
  std::string Attribute(std::string_view attribute) const;
};

}  // namespace eng
