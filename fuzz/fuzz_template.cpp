// Templates and scenes are content files: any bytes must load or be rejected, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "fuzz/FuzzFolder.h"

namespace {

// A component with one field each of int, float, text, vector, list and object handle, so that
// input naming it can reach the reading of all six kinds.
struct Fields : eng::Component {
  int count = 0;
  float speed = 0;
  std::string text;
  eng::Vector3 where;
  std::vector<int> list;
  eng::Handle<eng::SceneObject> target;
  template <class S>
  static void Describe(S& s) {
    s.Field("count", &Fields::count).Field("speed", &Fields::speed).Field("text", &Fields::text);
    s.Field("where", &Fields::where).Field("list", &Fields::list).Field("target", &Fields::target);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("template");
    std::filesystem::create_directories(d / "Scenes");
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  {
    // The same bytes go out under both names, so one input exercises the template and the scene
    // path. Each stream closes at the end of its statement, before the loads below.
    std::ofstream(dir / "T.tpl.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "Scenes" / "S.scene.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  }
  eng::World world;
  world.Registry().Register<Fields>();
  world.GetResources().SetContentRoot(dir);
  // A rejected template only skips this block; the scene load below still runs.
  if (auto t = world.GetResources().Load<eng::TemplateAsset>("T")) {
    world.Instantiate(t->Root());
    world.RunFrame({0.016f, 0.016f});
  }
  world.SetBuildList({"S"});
  // The scene is only loaded, and the result is dropped: nothing is instantiated from it.
  world.GetResources().Load(eng::TemplateAsset::kSceneKind, "Scenes/S");
  return 0;
}
