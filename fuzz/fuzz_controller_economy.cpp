// The economy under outside data: host messages (purchase reports, server times, video closes,
// lifecycle) and tampered saved values (pending purchase counts, balances) mixed with every
// paying operation, on the phone's paths and off them. Nothing may crash, and a paying operation
// that answers false must leave cash, gold and energy as they were.
// Input: one set-up byte, then records of three bytes: an operation and a signed 16-bit argument.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/FrameworkComponents.h"
#include "platform/PlatformComponents.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/GXController.h"
#include "platform/controller/PendingPurchases.h"
#include "tests/support/TestHost.h"
#include "platform/messages/VantorHandler.h"

namespace {

using Database::GXController;
using Database::GXModel;

constexpr std::int64_t kBaseTime = 1'710'072'000;
const char* const kVideoTypes[] = {"TYPE_BUCK", "TYPE_GOLD", "TYPE_ENERGY", "TYPE_DOUBLE"};

struct Balances {
  int cash, gold, energy;
  bool operator==(const Balances&) const = default;
};

Balances Of(const GXModel& m) { return {m.Cash(), m.Gold(), m.Energy()}; }

// Runs a paying operation and traps when a refusal changed a balance.
template <class Pay>
void Checked(GXController& c, Pay pay) {
  const Balances before = Of(*c.model);
  if (!pay(c) && !(Of(*c.model) == before)) __builtin_trap();
}

void Post(eng::World& world, const char* method, std::string argument) {
  qJ::PlatformSession::Of(world).Post({qJ::VantorHandler::kObjectName, method, std::move(argument)});
}

void Run(eng::World& world, std::uint8_t op, int arg) {
  GXController& c = GXController::Instance();
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  switch (op % 20) {
    case 0: Post(world, "PurchaseSuccess", std::to_string(arg % 20)); break;
    case 1: qJ::BrumblePlatform::Purchase(arg % 20); break;
    case 2: Post(world, "GetServerTime", std::to_string(kBaseTime + static_cast<std::int64_t>(arg) * 977)); break;
    case 3: Post(world, "VideoClosed", ""); break;
    case 4: Post(world, "Handle", (arg & 1) ? "onResume" : "onFullScreenClosed"); break;
    case 5: Checked(c, [arg](GXController& g) { return g.ChangeCash(arg, "Fuzz"); }); break;
    case 6: Checked(c, [arg](GXController& g) { return g.ChangeGold(arg, [] {}, "Fuzz"); }); break;
    case 7: Checked(c, [arg](GXController& g) { return g.ChangeEnergy(arg % 64, arg & 1); }); break;
    case 8: {
      const auto& rows = tables.prop.ListBean();
      if (!rows.empty()) {
        const auto& row = rows[static_cast<std::size_t>(arg & 0x7fff) % rows.size()];
        Checked(c, [&row](GXController& g) { return g.BuyProps(row); });
      }
      break;
    }
    case 9: c.ShowVantorAd(kVideoTypes[(arg & 0x7fff) % 4]); break;
    case 10: c.ClaimedReward(); break;
    case 11: Checked(c, [](GXController& g) { return g.SpinWithGold(); }); break;
    case 12: Checked(c, [](GXController& g) { return g.UpgradeHPWithGold(); }); break;
    case 13: Checked(c, [](GXController& g) { return g.BuyEnergy(); }); break;
    case 14: Checked(c, [](GXController& g) { return g.BuyFreeTrain(); }); break;
    case 15: Checked(c, [](GXController& g) { return g.ClaimBonus199(); }); break;
    case 16: {
      const auto& rows = tables.weapon.ListBean();
      if (!rows.empty()) {
        const auto& row = rows[static_cast<std::size_t>(arg & 0x7fff) % rows.size()];
        Checked(c, [&row](GXController& g) { return g.UnlockWeapon(row); });
      }
      break;
    }
    case 17: {
      const float delta = (arg & 1) ? 0.5f : 1.0f / 60.0f;
      for (int i = 0; i < (arg & 0x3f); ++i) world.RunFrame({delta, delta});
      break;
    }
    case 18: {
      // Saved values from an old release or a damaged store.
      eng::PreferenceStore& prefs = *world.GetService<eng::PreferenceStore>();
      const char* const keys[] = {GXModel::KEY_CASH, GXModel::KEY_GOLD, GXModel::KEY_ENERGY};
      if (arg & 0x100) prefs.SetInt(keys[(arg & 0xff) % 3], arg * 4099);
      else prefs.SetInt(Database::PendingPurchases::KEY_PENDING_PURCHASE + std::to_string((arg & 0xff) % 16), arg >> 9);
      break;
    }
    case 19:
      if (arg & 1) world.Destroy(&c.Owner());  // the next operation makes a new controller on the saved state
      else world.LoadScene((arg & 2) ? "Loading" : "Main");
      break;
  }
}

// One world for the whole run, so the design tables load once; each input starts from an empty
// store, a fresh host and a new controller.
class Harness {
 public:
  Harness() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    eng::WallClock::SetTimeZone("JST-9");
    world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
    qJ::RegisterFrameworkComponents(world.Registry());
    world.SetBuildList({"Main", "Loading"});
    world.RegisterSceneBuilder("Main", [](eng::World&) {});
    world.RegisterSceneBuilder("Loading", [](eng::World&) {});
    qJ::InstallPlatform(world);
    Database::PMConfig::PMConfigReader::Instance();
  }

  void Reset(std::uint8_t setup) {
    if (GXController* old = GXController::Existing()) world.Destroy(&old->Owner());
    world.RunFrame({});
    world.SetService<eng::PreferenceStore>(eng::PreferenceStore::InMemory());
    world.LoadScene("Main");
    world.GetTime().SetTimeScale(1.0f);
    world.Clock().SetFixedUtc(static_cast<double>(kBaseTime));
    host = std::make_shared<vq::SDK::TestHost>();
    host->android = (setup & 1) != 0;
    host->Answer("isPurchaseOn", (setup & 2) != 0);
    if (setup & 4) host->Fail("isPurchaseOn", (setup & 8) != 0);
    qJ::PlatformSession& session = qJ::PlatformSession::Install(world, host);
    session.Clock().serverSynSec = 0;
    session.Clock().getTimeCount = 0;
    session.showAdCount = 0;
    session.instantPurchaseOffAndroid = (setup & 16) != 0;
    GXController::Instance();
  }

  eng::World world;
  std::shared_ptr<vq::SDK::TestHost> host;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  harness.Reset(data[0]);
  for (std::size_t at = 1; at + 3 <= size && at < 1 + 3 * 96; at += 3) {
    const int arg = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[at + 1] << 8 | data[at + 2]));
    Run(harness.world, data[at], arg);
    harness.host->calls.clear();
  }
  harness.world.RunFrame({});
  harness.world.RunFrame({});
  return 0;
}
