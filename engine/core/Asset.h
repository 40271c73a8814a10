#pragma once
#include <string>

namespace eng {

// Anything loaded from the content by path and cached by path.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Path() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

// A text resource (tables, level files).
class TextAsset : public Asset {
 public:
  static constexpr const char* kKind = "text";
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace eng
