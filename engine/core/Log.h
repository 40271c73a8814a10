#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

// Silent is only for SetStderrLevel: nothing reaches stderr.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Silent = 3 };

// The engine's log. Writes to stderr (unless muted) and to every registered callback.
class Log {
 public:
  using Callback = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
  template <class... Args>
  static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
  template <class... Args>
  static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

  static void Write(LogLevel level, const std::string& message);

  // Returns an id for RemoveCallback.
  static int AddCallback(Callback callback);
  static void RemoveCallback(int id);
  // Lowest level written to stderr; tests raise it to keep their output readable.
  static void SetStderrLevel(LogLevel level);
  static LogLevel StderrLevel();

  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

// Where a check was written. Our own, because clang 14 lacks std::source_location's builtin.
struct SourceLocation {
  const char* file = "";
  int line = 0;
  static constexpr SourceLocation Current(const char* f = __builtin_FILE(), int l = __builtin_LINE()) {
    return {f, l};
  }
};

// One family of checks: when `condition` is false, logs an error naming the source line and
// returns false, so callers write `if (!Ensure(x, "...")) return fallback;`.
bool Ensure(bool condition, std::string_view message,
            SourceLocation where = SourceLocation::Current());

}  // namespace eng
