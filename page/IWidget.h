#pragma once

namespace mv::ui {

// A part of a page that is shown and closed with it.
class IWidget {
 public:
  virtual ~IWidget() = default;
  virtual void Show() = 0;
  virtual void Close() = 0;
};

}  // namespace mv::ui
