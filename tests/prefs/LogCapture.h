/*
 * Registers a log callback for an object's lifetime and sorts messages into two lists in order of
 * arrival.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

// Collects the error and warning lines logged while it lives.
class LogCapture {
 public:
  LogCapture()
      : id_(Log::AddCallback([this](LogLevel level, const std::string& message) {
          if (level == LogLevel::Error) errors_.push_back(message);
          if (level == LogLevel::Warning) warnings_.push_back(message);
        })) {}
  ~LogCapture() { Log::RemoveCallback(id_); }
  // The callback holds this object's address and the destructor removes its id, so a copy would
  // remove it twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }  // warnings only

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  // Members are built in declaration order, so both lists exist before the callback is registered.
  int id_;
};

}  // namespace eng
