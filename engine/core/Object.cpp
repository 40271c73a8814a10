/*
 * Takes names from typeid(*this), which yields the object's dynamic class rather than Object.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeName.h"

namespace eng {

std::string_view Object::TypeName() const { return ::eng::TypeName::Short(typeid(*this)); }
const std::string& Object::FullTypeName() const { return ::eng::TypeName::Full(typeid(*this)); }

}  // namespace eng
