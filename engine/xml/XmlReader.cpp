/*
 * Parses text with pugixml, checks that there is exactly one root element and copies its tree into
 * plain XmlElement values that outlive the library's document. A failure at any step returns
 * nothing and leaves the reason in the error string, if one was given.
 */
#include "engine/xml/XmlReader.h"

#include <pugixml.hpp>

namespace eng {
namespace {

bool Copy(const pugi::xml_node& node, XmlElement& into, int depth, std::string* error) {
  // The root is depth 1, so a 33rd level is refused, which also bounds this recursion.
  if (depth > XmlReader::kMaxDepth) {
    if (error) *error = "elements nested deeper than " + std::to_string(XmlReader::kMaxDepth);
    return false;
  }
  into.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // A repeated attribute makes the document not well-formed, though the library lets it pass.
    if (into.Find(attribute.name())) {
      if (error)
        *error =
            "attribute '" + std::string(attribute.name()) + "' repeated in <" + into.name + ">";
      return false;
    }
    into.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      // The default parse flags drop whitespace-only text, so indentation never reaches this
      // count.
      ++into.otherChildren;
      continue;
    }
    into.children.emplace_back();
    // The reference from back() stays valid, as the recursive call grows only the child's own
    // lists.
    if (!Copy(child, into.children.back(), depth + 1, error)) return false;
  }
  return true;
}

}  // namespace

std::optional<XmlElement> XmlReader::Parse(std::string_view text, std::string* error) {
  pugi::xml_document document;
  // Comments are kept so a caller that wants nothing but elements can tell they were there.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
  if (!parsed) {
    if (error)
      *error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  pugi::xml_node root;
  int roots = 0;
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() != pugi::node_element) continue;
    root = node;
    ++roots;
  }
  // The library accepts several top-level elements, so they are counted here.
  if (roots != 1) {
    if (error) *error = roots == 0 ? "no root element" : "more than one root element";
    return std::nullopt;
  }
  XmlElement out;
  if (!Copy(root, out, 1, error)) return std::nullopt;
  return out;
}

}  // namespace eng
