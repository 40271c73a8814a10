// Level files script their actors: whatever steps, nested scripts, counts, delays, signals and
// targets a file holds, every entity's script must run (or be refused with the file's error),
// take signals, pauses, resets and deaths, and never crash or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "fuzz/FuzzFolder.h"
#include "level/actor/CharactorEventAI.h"
#include "level/file/LevelReader.h"

namespace {

// An actor whose moves arrive every third test.
class FuzzActor : public qJ::CharactorEventAI {
 public:
  bool IsGetDestination() override { return ++tests_ % 3 == 0; }

 private:
  int tests_ = 0;
};

constexpr const char* kSignals[] = {"BossLevel", "PlayerShoot", "", "BossLevel", "PlayerShoot"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto dir = fuzz::MakeFolder("actor-script");  // quiets the log
  (void)dir;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  const auto file = qJ::LevelReader::Read("Level/1", text, errors);
  if (!file) return 0;
  eng::World world;
  std::vector<FuzzActor*> actors;
  for (const qJ::JsonLevelEntity& entity : file->entities) {
    auto& actor = world.CreateObject("Actor").AddComponent<FuzzActor>();
    actor.SetLevelEntity(std::make_shared<qJ::JsonLevelEntity>(entity),
                         qJ::GxEvent::DefaultSignalBoss());
    actor.SetRoleWarn();
    actors.push_back(&actor);
  }
  // Long enough for loops and nested passes to come round; the pause in the middle holds delays.
  for (int frame = 0; frame < 120; ++frame) {
    world.GetTime().SetTimeScale(frame >= 40 && frame < 50 ? 0.0f : 1.0f);
    for (FuzzActor* actor : actors) {
      if (frame % 7 == 0) actor->Signal(kSignals[(frame / 7) % std::size(kSignals)]);
      if (frame == 60) actor->Reset();
      if (frame == 90 && actor->IsMustKill()) actor->Dead();
    }
    world.RunFrame({0.1f, 0.1f});
  }
  return 0;
}
