#pragma once

namespace mv::ui {

// A page's kind, which decides how showing it treats the current page: a full-screen page
// replaces it, a dialogue replaces only a dialogue, an anchor page leaves it alone.
enum class PageType { FullScreen = 0, Dialogue = 1, Anchor = 2 };

}  // namespace mv::ui
