/*
 * Turns XML text and attribute strings into checked values for the update files. Root parses the
 * document, Entries hands out its children, and the value readers trim, convert and compare the
 * whole attribute, so trailing characters are an error and not ignored. Every rejection goes
 * through Fail, which throws, so a reader that returns has a valid value.
 */
#include "data/update/UpdateFileFields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "data/update/ResourceCommon.h"
#include "engine/xml/XmlReader.h"

namespace Database {
namespace {

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Fail(std::string_view file, std::string_view what) {
  throw std::invalid_argument(std::string(file) + ": " + std::string(what));
}

std::string Quoted(std::string_view attribute, const std::string& value) {
  return "attribute '" + std::string(attribute) + "' = \"" + value + "\"";
}

}  // namespace

eng::XmlElement UpdateFileFields::Root(std::string_view text, std::string_view file) {
  std::string error;
  std::optional<eng::XmlElement> root = eng::XmlReader::Parse(text, &error);
  if (!root) Fail(file, "not a well-formed XML document: " + error);
  return std::move(*root);
}

const std::vector<eng::XmlElement>& UpdateFileFields::Entries(const eng::XmlElement& root,
                                                              std::string_view file) {
  // The returned list belongs to `root`, so the root must be kept while the entries are read.
  if (root.otherChildren > 0)
    Fail(file, "the root element holds text or comments besides its entries");
  return root.children;
}

bool UpdateFileFields::Bool(const eng::XmlElement& element, std::string_view attribute,
                            std::string_view file) {
  const std::string value = element.Attribute(attribute);
  // Only a copy is lowered, so the error message quotes the value as written; " TRUE " reads as
  // true.
  std::string lower(Trim(value));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  Fail(file, Quoted(attribute, value) + " is not True or False");
}

int UpdateFileFields::Int(const eng::XmlElement& element, std::string_view attribute,
                          std::string_view file) {
  const std::string value = element.Attribute(attribute);
  std::string_view digits = Trim(value);
  // std::from_chars takes a minus sign but no plus, so a plus is dropped when a digit follows:
  // "+7" gives 7, while "+-7" keeps its plus and fails.
  if (digits.size() > 1 && digits.front() == '+' &&
      std::isdigit(static_cast<unsigned char>(digits[1])))
    digits.remove_prefix(1);
  int out = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  // Checking `end` refuses a partly read value such as "12x", where the conversion itself succeeds
  // with 12.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    Fail(file, Quoted(attribute, value) + " is not a whole number of int range");
  }
  return out;
}

std::string UpdateFileFields::BundleName(std::string value, std::string_view what,
                                         std::string_view file) {
  if (!ResourceCommon::IsBundleName(value)) {
    Fail(file, std::string(what) + " \"" + value +
                   "\" is not a bundle name (letters, digits, '_' and '-' only)");
  }
  return value;
}

}  // namespace Database
