// The preference store file is outside data: whatever bytes it holds, opening it, using the
// store and saving must not crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/prefs/PreferenceStore.h"

namespace {

// One folder per fuzzing process, so parallel jobs never share a store; removed at exit.
class ProcessFolder {
 public:
  ProcessFolder() : path_(std::filesystem::temp_directory_path() / ("fuzz-preference-store-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ProcessFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ProcessFolder process;
  const auto& folder = process.Path();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
  const auto file = folder / "preferences.sqlite";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  auto store = eng::PreferenceStore::Open(file);
  // A key of the input's own, never one of the named keys checked below.
  const std::string text =
      "input:" + std::string(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
  (void)store->GetInt("CASH", 0);
  (void)store->GetFloat("KEY_POS_JOYSTICK_x", 0.0f);
  (void)store->GetString(text, "");
  (void)store->HasKey("KEY_IS_NEW_USER");
  store->SetInt("CASH", static_cast<std::int32_t>(size));
  store->SetString(text, text);
  store->SetFloat("KEY_POS_JOYSTICK_x", 0.42f);
  store->DeleteKey("GOLD");
  (void)store->Save();
  store = eng::PreferenceStore::Open(file);
  if (store->IsPersistent() && store->GetInt("CASH", -1) != static_cast<std::int32_t>(size)) __builtin_trap();
  return 0;
}
