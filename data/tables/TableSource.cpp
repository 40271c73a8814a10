/*
 * Wraps the engine's resources as a TableSource; the Resources object must outlive the returned
 * function.
 */
#include "data/tables/TableSource.h"

#include "engine/core/Resources.h"

namespace Database::PMConfig {

TableSource ResourceTableSource(eng::Resources& resources) {
  return [&resources](std::string_view path) { return resources.LoadText(path); };
}

}  // namespace Database::PMConfig
