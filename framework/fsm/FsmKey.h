#pragma once
#include <type_traits>

namespace qJ {

// State machines and their states are keyed by an enumeration: naming one with any other key
// type does not compile.
template <class T>
concept FsmKey = std::is_enum_v<T>;

}  // namespace qJ
