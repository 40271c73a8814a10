/*
 * Turns a type_info into a readable name, demangling once per type and keeping the result for the
 * rest of the run.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

namespace eng {

const std::string& TypeName::Full(const std::type_info& type) {
  static std::map<std::type_index, std::string> cache;
  auto it = cache.find(type);
  if (it != cache.end()) return it->second;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Entries of a std::map stay in place as it grows, so the returned reference, and the view that
  // Short cuts from it, remain valid.
  return cache.emplace(type, std::move(name)).first->second;
}

std::string_view TypeName::Short(const std::type_info& type) {
  std::string_view full = Full(type);
  // Template arguments may hold "::" too: look only before the first '<'.
  const auto angle = full.find('<');
  // For example, eng::Handle<eng::Object> gives Handle<eng::Object>. Without a '<', angle is npos
  // and the whole name is searched.
  const auto colon = full.substr(0, angle).rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace eng
