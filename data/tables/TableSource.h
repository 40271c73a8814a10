#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Resources;
}

namespace Database::PMConfig {

// Where table files come from: the text of a resource path ("Excel/#Level"), or nothing when
// there is no such file. The game reads the content folder; tests hand in their own texts.
using TableSource = std::function<std::optional<std::string>(std::string_view path)>;

// Table texts from the engine's text resources.
TableSource ResourceTableSource(eng::Resources& resources);

}  // namespace Database::PMConfig
