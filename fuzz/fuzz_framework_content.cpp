// The framework's content (the debug switches' template, the scenes naming framework
// components) must load or be rejected whatever the bytes, and the game must go on from it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/FrameworkComponents.h"
#include "framework/debug/DebugConfig.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("framework");
    std::filesystem::create_directories(d / "Scenes");
    std::filesystem::create_directories(d / "Config");
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  for (const char* file : {"Config/_DebugConfig.tpl.json", "Scenes/Main.scene.json"})
    std::ofstream(dir / file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::World world;
  qJ::RegisterFrameworkComponents(world.Registry());
  world.GetResources().SetContentRoot(dir);
  world.SetBuildList({"Main"});
  qJ::DebugConfig::Instance();
  world.LoadScene("Main");
  for (int i = 0; i < 3; ++i) world.RunFrame({0.016f, 0.016f});
  return 0;
}
