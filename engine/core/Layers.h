#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Named layers 0..31. The engine names a few; the game names the rest at start-up.
class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string name);
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
  static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
  // Every layer but "Ignore Raycast": what queries hit unless told otherwise.
  static constexpr std::uint32_t kDefaultRaycast = ~(1u << kIgnoreRaycast);

 private:
  static std::array<std::string, 32>& Names();
};

}  // namespace eng
