// Saves a rising counter into the store named on the command line, forever, and writes each
// completed save's counter to stdout (4 bytes, one write, so a pipe never splits it).
#include <unistd.h>

#include <cstdint>

#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/CrashRecord.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  auto store = eng::PreferenceStore::Open(argv[1]);
  if (!store->IsPersistent()) return 3;
  std::int32_t n = store->GetInt("counter", 0);
  for (;;) {
    ++n;
    eng::CrashRecord::Write(*store, n);
    if (!store->Save()) return 4;
    if (write(STDOUT_FILENO, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 5;
  }
}
