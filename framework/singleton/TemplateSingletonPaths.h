#pragma once
#include <optional>
#include <string_view>

namespace qJ {

// The fixed table from a template singleton's class name to the object template it is made from.
class TemplateSingletonPaths {
 public:
  static std::optional<std::string_view> Find(std::string_view typeName);
};

}  // namespace qJ
