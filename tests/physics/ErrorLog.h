/*
 * Gathers the error messages logged during its lifetime, so that a test can ask afterwards what
 * was reported.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng::testing {

// Collects the errors logged while it lives.
class ErrorLog {
 public:
  ErrorLog() : id_(Log::AddCallback([this](LogLevel level, const std::string& m) {
                 if (level == LogLevel::Error) messages_.push_back(m);
               })) {}
  ~ErrorLog() { Log::RemoveCallback(id_); }
  // The callback holds this object's address and the destructor removes it by id, so a copy would
  // unregister the original's callback.
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;
  bool Mentions(const std::string& text) const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
  }
  bool Empty() const { return messages_.empty(); }

 private:
  // Declared before id_, so it exists before the callback is registered.
  std::vector<std::string> messages_;
  int id_;
};

}  // namespace eng::testing
