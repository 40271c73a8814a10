#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Schema.h"

namespace qJ {

// Parses a content file's JSON text into a described record: none, with every fault of the text
// or of its fields in `errors` (each naming the file), when it does not parse or does not fit.
template <class T>
std::optional<T> ReadRecordText(std::string_view fileName, std::string_view text,
                                std::vector<std::string>& errors) {
  std::string parseError;
  const std::optional<eng::JsonValue> root = eng::JsonValue::Parse(text, &parseError);
  if (!root) {
    errors.push_back(std::string(fileName) + ": not valid JSON: " + parseError);
    return std::nullopt;
  }
  eng::ReadContext context{std::string(fileName)};
  T record;
  if (!eng::SchemaOf<T>().Read(*root, record, context)) {
    errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
    return std::nullopt;
  }
  return record;
}

}  // namespace qJ
