#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace eng {

// Readable class names from the type system: "vq::SoundManager" in full, "SoundManager" short.
// The game names singleton objects and content entries after them.
struct TypeName {
  static const std::string& Full(const std::type_info& type);
  static std::string_view Short(const std::type_info& type);
  template <class T>
  static const std::string& Full() { return Full(typeid(T)); }
  template <class T>
  static std::string_view Short() { return Short(typeid(T)); }
};

}  // namespace eng
