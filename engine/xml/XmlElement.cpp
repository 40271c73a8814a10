/*
 * Looks up attributes by a linear scan for the exact name; Find's pointer refers into the list, so
 * changing the list may invalidate it.
 */
#include "engine/xml/XmlElement.h"

namespace eng {

const std::string* XmlElement::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes)
    if (key == attribute) return &value;
  return nullptr;
}

std::string XmlElement::Attribute(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  return value ? *value : std::string();
}

}  // namespace eng
