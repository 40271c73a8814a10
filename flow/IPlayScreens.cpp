#include "flow/IPlayScreens.h"

#include "engine/core/Log.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {
namespace {

// A world without the level module has no play screens: a move asked for there is a wiring
// fault, so it is logged rather than silently dropped.
class NoPlayScreens : public IPlayScreens {
 public:
  bool Next(const std::string& key, const UIMessages&) override {
    eng::Log::Error("no play-scene screen manager is installed: screen '", key, "' not opened");
    return false;
  }
  void Last() override {
    eng::Log::Error("no play-scene screen manager is installed: no screen to go back to");
  }
};

}  // namespace

IPlayScreens& IPlayScreens::Of(eng::World& world) {
  return WorldServices::Get<IPlayScreens, NoPlayScreens>(world);
}

}  // namespace qJ
