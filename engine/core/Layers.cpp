/*
 * Keeps one table of 32 layer names and turns names into numbers and bit masks. Numbers outside 0
 * to 31 read as an empty name and are ignored when set.
 */
#include "engine/core/Layers.h"

namespace eng {

std::array<std::string, 32>& Layers::Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

int Layers::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // Unnamed layers are skipped, so an empty name gives -1. If two layers share a name, the lower
  // number wins.
  for (int i = 0; i < 32; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string kNone;
  return layer >= 0 && layer < 32 ? Names()[layer] : kNone;
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  // Unknown names add no bit. "Default" and "UI" under their starting names give 1 | 32 = 33.
  std::uint32_t mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

}  // namespace eng
