/*
 * Sends each message to stderr and then to the registered callbacks, all from one shared state.
 * The stderr level filters only stderr, so callbacks also get the messages it holds back.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {

struct LogState {
  std::map<int, Log::Callback> callbacks;
  int nextId = 1;
  LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Silent: return "silent";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  LogState& s = State();
  // Silent ranks above Error, so setting it as the level stops all three ordinary kinds.
  if (level >= s.stderrLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
  // Copy first: a callback may remove itself.
  const auto callbacks = s.callbacks;
  // Callbacks run in the order they were added. One removed by an earlier callback during this
  // write is still called this once.
  for (const auto& [id, cb] : callbacks) cb(level, message);
}

int Log::AddCallback(Callback callback) {
  LogState& s = State();
  // Ids rise and aren't reused, so an old id can't remove a newer callback.
  const int id = s.nextId++;
  s.callbacks.emplace(id, std::move(callback));
  return id;
}

void Log::RemoveCallback(int id) { State().callbacks.erase(id); }
void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

bool Ensure(bool condition, std::string_view message, SourceLocation where) {
  if (!condition) Log::Error(where.file, ":", where.line, ": ", message);
  return condition;
}

}  // namespace eng
