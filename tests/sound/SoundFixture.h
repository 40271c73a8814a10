#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "data/sound/SoundManager.h"
#include "engine/audio/AudioPlayEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MemorySettingStore.h"

namespace Database::test {

// A headless world with recorded sound, the game's components registered, settings kept in
// memory, and a sound service built the way the scenes set it up.
class SoundFixture : public eng::test::EngineTest {
 protected:
  SoundFixture();

  // The service on "SoundManager" with one child source per field; the warning loops carry their
  // clips and loop. Without `withOptional` the general loop and the low-HP warning are left out.
  SoundManager& MakeService(bool withOptional = true);
  // Settings the service reads on its first frame (set before MakeService).
  MemorySettingStore& StoredSettings() { return *settings; }
  // A scene object at `position` (not the origin unless asked).
  eng::SceneObject& Spot(const eng::Vector3& position);

  eng::RecordingAudioService& Recorder();
  // Every start of `clip` since the last ClearPlays, oldest first.
  std::vector<eng::AudioPlayEvent> PlaysOf(std::string_view clip);
  void ClearPlays() { Recorder().ClearEvents(); }

  SoundManager* sound = nullptr;
  std::shared_ptr<MemorySettingStore> settings = std::make_shared<MemorySettingStore>();
};

}  // namespace Database::test
