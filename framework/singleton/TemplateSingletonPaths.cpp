/*
 * Looks a class name up in a small compile-time table by an exact, case-sensitive scan; an
 * unlisted name gives nullopt, which TemplateSingleton::Instance turns into a throw.
 */
#include "framework/singleton/TemplateSingletonPaths.h"

#include <array>
#include <utility>

namespace qJ {

std::optional<std::string_view> TemplateSingletonPaths::Find(std::string_view typeName) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPaths{{
      {"DebugConfig", "Config/_DebugConfig"},
      {"GlobalConfig", "Config/_GlobalConfig"},
      {"GunFireEffectManager", "Manager/_GunEffectManager"},
  }};
  for (const auto& [type, path] : kPaths)
    if (type == typeName) return path;
  return std::nullopt;
}

}  // namespace qJ
