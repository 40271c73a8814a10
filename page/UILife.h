#pragma once

namespace mv::ui {

// How long a page lives: Global pages survive scene loads; Local ones belong to their scene.
enum class UILife { Global = 0, Local = 1 };

}  // namespace mv::ui
