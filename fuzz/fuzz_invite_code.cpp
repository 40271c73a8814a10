// Invite codes are typed in by players: whatever text arrives, decoding, checking and redeeming
// it must not crash, and only a valid friend's code may be accepted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/Base24.h"
#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/HostlessModelHost.h"

namespace {

// Feeds the text to the code helpers on their own, then to a new model's invites, and traps when
// checking and redeeming disagree. This set-up is built once and shared by the inputs; its table
// source finds nothing, so no content files are needed.
struct Setup {
  Setup() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    tables.Init([](std::string_view) { return std::optional<std::string>(); });
  }
  Database::PMConfig::PMConfigReader tables;
  eng::WallClock device;
  // The clock is built from device, so device must stay declared above it: members are initialised
  // in declaration order.
  Database::ModelClock clock{device};
  Database::test::HostlessModelHost host;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)Database::Base24::Decode(text);
  (void)Database::Base24::IsValideCode(text, Database::GXInvite::setOrderValue);
  if (const auto symbols = Database::GXInvite::OrderDecode(text)) (void)Database::GXInvite::CodeToHash(*symbols);
  (void)Database::GXInvite::ToDec(text);

  // A new in-memory store for each input keeps one input's redeemed code from affecting the next.
  const auto prefs = eng::PreferenceStore::InMemory();
  Database::GXModel model(*prefs, setup.tables, setup.clock, setup.host, "1.2.4");
  Database::GXInvite& invite = model.Invite();
  const bool valid = invite.IsValide(text);
  const bool redeemed = invite.Redeem(text);
  // Redeem must give the same answer as IsValide on a fresh model; an accepted code must also have
  // the full length and bring the count from 0 to 1.
  if (redeemed != valid) __builtin_trap();
  if (redeemed && (text.size() != Database::GXInvite::kCodeLength || invite.RedeemedNum() != 1)) __builtin_trap();
  if (invite.Redeem(text)) __builtin_trap();  // never twice
  return 0;
}
