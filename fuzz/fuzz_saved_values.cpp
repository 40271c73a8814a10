// Saved values are outside data: whatever ints, floats and texts the model's keys hold (an old
// release, a hand-edited or damaged store), making the model and using every reader and rule
// must not crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/model/ServerClock.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/Weapon.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/HostlessModelHost.h"

namespace {

using Database::GXModel;

// A server clock with one answer, or none yet.
class FixedServerClock : public Database::ServerClock {
 public:
  explicit FixedServerClock(std::int64_t answer) : answer_(answer) {}
  // Zero and negative answers count as no answer. UtcSeconds applies the same test, so it never
  // returns a negative time.
  bool IsSynchronised() override { return answer_ > 0; }
  std::int64_t UtcSeconds() override { return answer_ > 0 ? answer_ : 0; }

 private:
  std::int64_t answer_;
};

// Reads the fuzz input front to back; past the end every read gives zeros.
class Bytes {
 public:
  // The bytes are not copied, so the input must outlive the reader.
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // The first byte is the highest: 00 00 01 02 gives 258. When the input ends early the low bytes
  // become zero, so a lone 01 gives 16777216. The value is built unsigned so that the shifts
  // cannot overflow a signed int.
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return static_cast<std::int32_t>(v);
  }
  // Takes the four bytes as a bit pattern, not as a number to convert, so NaN, infinities and
  // denormals can come out too.
  float Float() {
    const std::uint32_t bits = static_cast<std::uint32_t>(Int());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  // The first byte modulo 32 is the length, so 40 asks for 8 characters and 31 is the longest. The
  // text is shorter when the input runs out, and it may hold zero bytes.
  std::string Text() {
    const std::size_t length = Byte() % 32;
    std::string text;
    while (text.size() < length && !Empty()) text += static_cast<char>(Byte());
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The keys a record may write to. A record picks its key by index, so inserting or reordering
// entries changes what a stored input does.
std::vector<std::string> ModelKeys() {
  std::vector<std::string> keys = {
      "KEY_IS_NEW_USER", "CASH", "GOLD", "KEY_UNLOCK_LEVEL_NUM", "KEY_HP", "KEY_HP_NUM_UPGRADE_WITH_GOLD",
      "KEY_SPIN_STAR", "KEY_GOLD_SPIN_NUM", "KEY_AD_FREE", "KEY_TUTORIAL_STEP", "KEY_LTO_START_TIME_TICKS",
      "KEY_ENERGY", "KEY_ENERGY_TIME_STAMP", "KEY_FREE_HP_NUM", "KEY_FREE_HP_TIME_STAMP", "KEY_FREE_SPIN_NUM",
      "KEY_FREE_SPIN_TIME_STAMP", "KEY_PISTOL_EQUIP", "KEY_MACHINEGUN_EQUIP", "KEY_GRENADE", "KEY_MED_KIT",
      "KEY_DOUBLE_ERNERGY", "KEY_DOUBLE_TRAIN", "KEY_UNLOCK_ALLWEAPON", "KEY_SFX", "KEY_NOTIFICATIONS",
      "KEY_MUSIC", "KEY_STATIC_JOYSTICK", "KEY_SENSITIVE", "KEY_TRAIN_COUNT", "KEY_AVG_SCORE", "KEY_HIGH_SCORE",
      "KEY_LAST_LOGIN_TIME_STAMP", "KEY_CONSECUTIVE_LOGIN_DAY", "KEY_HAS_BONUS_199", "KEY_JOIN_TIME_STAMP",
      "KEY_LAST_CLAIM_TIME_STAMP", "KEY_BONUS199_LAST_POPUP_TIME_TICK", "KEY_IS_OPEN_BONUS199_LTO",
      "KEY_IS_CLICK_MORE_GAME", "KEY_RED_BLOOD_COUNT", "KEY_SPIN_TOT_NUM", "KEY_FIRST_DOLLAR_CONSUME",
      "KEY_FREE_TRAIN_TUTOR", "KEY_LAST_ENTRY_GAME_TIME", "KEY_RELEASE_VERION", "KEY_DAILY_EVENT_LAST_CLAIM",
      "KEY_DAILY_EVENT_LAST_REFRESH", "KEY_DAILY_EVENT_REWARD_TYPE", "KEY_INVITE_CODE", "KEY_AREADY_REDEEM_CODES",
      "KEY_REDEEMED_NUM", "KEY_OPEN_INVITE", "KEY_LAST_VIDEO_REWARD_TYPE", "KEY_NUM_TODAY_WATCH_VIDEO_AD",
      "KEY_LAST_WATCH_TIME_TAMP", "KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP", "KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP",
      "KEY_POS_JOYSTICK_x", "KEY_POS_JOYSTICK_y"};
  for (int i = 0; i < 32; ++i) {
    keys.push_back("KEY_STAR_OF_LEVEL" + std::to_string(i));
    keys.push_back("KEY_IS_FIRST_3_STAR" + std::to_string(i));
  }
  for (int day = 0; day <= 7; ++day) keys.push_back("KEY_DAILYBONUS" + std::to_string(day));
  for (const char* id : Database::PMConfig::Weapon::kWeaponIDs) {
    keys.push_back(std::string(id) + "_isbought");
    keys.push_back(std::string(id) + "_ischeck");
    for (int c = 0; c < 4; ++c) keys.push_back(std::string(id) + "_comp_" + std::to_string(c));
  }
  return keys;
}

// Reads a table's whole file from the game's content folder, adding the .json ending to the path
// it is given. A file that does not open gives nullopt, not an empty text.
Database::PMConfig::TableSource ContentTables() {
  return [](std::string_view path) -> std::optional<std::string> {
    std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + std::string(path) + ".json");
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
}

// Made once and shared by all inputs, so the tables are read from disk a single time. The members
// are initialised before the constructor body runs, which is why it can already fill the tables.
struct Setup {
  Setup() {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC. A fixed zone keeps
    // local days the same on every machine.
    eng::WallClock::SetTimeZone("JST-9");
    tables.Init(ContentTables());
  }
  Database::PMConfig::PMConfigReader tables;
  std::vector<std::string> keys = ModelKeys();
};

// Takes its arguments from what the records left of the input. Once that is used up every read
// gives zero, so the calls still run, with fixed arguments. Moving a call that reads from the
// input shifts the arguments of those after it.
void UseEverything(GXModel& m, Bytes& in) {
  using Database::PMConfig::GunComponentType;
  // 0 to 39, while ModelKeys names levels 0 to 31, so levels 32 to 39 are asked for without a
  // record the input could have written.
  const int level = in.Byte() % 40;
  // The count runs from -3 to 4: a byte of 0 gives -3 and a byte of 7 gives 4.
  m.SetStarOfLevel(level, in.Byte() % 8 - 3);
  m.UpdateUnlockLevelNum(in.Int());
  (void)m.GetFirstUnpassLevel();
  (void)m.GetOwnedStarNum();
  (void)m.IsEnableExit();
  (void)m.IsFirst3Star(level);
  (void)m.GetCostTypeTrainHP();
  (void)m.GetCostTrainHP();
  (void)m.GetCostSpinWithGold();
  m.UpgradeHP(in.Int());
  (void)m.IsLtoOpen();
  // The game moves the step on only from a step its table holds; a stored step may be any number.
  if (m.TutorialStep() < std::numeric_limits<int>::max()) m.SetTutorialStep(m.TutorialStep() + 1);
  for (auto* r : {&m.EnergyManager(), &m.FreeHPManager(), &m.FreeSpinManager()}) {
    (void)r->Regenerate();
    (void)r->RemainRecoveryTimeSec();
    (void)r->RemainFullTimeSec();
    (void)r->ChangeRemainNum(in.Int());
    r->SynTimeStamp();
  }
  (void)m.UpdateFreeSpin();
  m.SynServerTime();
  auto& w = m.Weapon();
  for (const char* id : Database::PMConfig::Weapon::kWeaponIDs) {
    (void)w.Power(id);
    (void)w.CanUpgrade(id);
    (void)w.EnoughCurrencyUpgrade(id);
    // 0 to 3, the same range as the _comp_ keys in ModelKeys.
    w.UpgradeLevel(id, static_cast<GunComponentType>(in.Byte() % 4));
    (void)w.NextLevelPower(id, GunComponentType::Damage);
  }
  (void)w.HasUnCheck();
  (void)w.GetMaxPowerOfEquiped();
  m.Props().ChangeGrenade(in.Int());
  m.Props().ChangeMedKit(in.Int());
  m.Train().UpdateData(in.Int());
  (void)m.Train().UpdateHighScore(in.Int());
  (void)m.Train().PlayerDDA();
  (void)m.GxHudPosition().JoyStick();
  auto& gift = m.DailyBonus();
  // Widened before multiplying: the largest Int times 977 is about 2.1 trillion, far past 32 bits.
  gift.UpdateLoginTime(static_cast<std::int64_t>(in.Int()) * 977);
  (void)gift.HasUnClaimed();
  (void)gift.ClaimDay(in.Byte() % 10, [](const auto&) {});
  auto& plan = m.Bonus199();
  (void)plan.ClaimedNum();
  (void)plan.AvailableNum();
  (void)plan.HasNew();
  (void)plan.IsNeedPopUp();
  (void)plan.ClaimBonus([](int) {});
  if (in.Byte() % 2) plan.JoinBonus();
  auto& event = m.DailyEvent();
  (void)event.RefreshEvent();
  (void)event.IsTodayCompleted();
  (void)event.NextRewardNum();
  event.ClaimReward([](int, int) {});
  auto& ads = m.VantorAd();
  (void)ads.CanWatchEnergyAd();
  ads.ShowVantorAd(ads.GetTodayGoldOrBuck());
  (void)ads.ClaimedReward([](const std::string&, int) {});
  auto& invite = m.Invite();
  (void)invite.Redeem(in.Text());
  (void)invite.IsValide(invite.InviteCode());
  (void)m.OneShot().UserBirthReleaseVersion();
  (void)m.OneShot().LastEntryGameTimeUtcSec();
  if (m.LtOfferBean()) m.BuyLto(*m.LtOfferBean());
}

}  // namespace

// Reads the input in a fixed order: a flag byte, the device time, a server answer if bit 1 is set,
// up to 64 store records, and the rest as arguments for UseEverything. Clocks, host and store are
// new for each input; only the setup is shared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  Bytes in(data, size);
  const std::uint8_t flags = in.Byte();
  eng::WallClock device;
  // The offset is signed seconds, about 68 years either way, so the device time can also fall
  // below zero.
  device.SetFixedUtc(1'710'072'000.0 + static_cast<double>(in.Int()));
  // Without this flag no bytes are read for the answer, so what follows starts four bytes earlier.
  FixedServerClock server((flags & 1) ? static_cast<std::int64_t>(in.Int()) * 1000 : 0);
  // Without bit 2 the clock gets no server at all, which differs from a server that has not
  // answered yet.
  const Database::ModelClock clock(device, (flags & 2) ? &server : nullptr);
  Database::test::HostlessModelHost host;
  const auto prefs = eng::PreferenceStore::InMemory();
  // Runs NewUser on the store before the records are written. The block ends this model first, so
  // the raw values go in with no model alive.
  if (flags & 4) {
    GXModel first(*prefs, setup.tables, clock, host, "1.2.4");
    first.NewUser();
  }
  // A record is a key byte, a kind byte and a value. One cut off after its key byte reads zeros
  // and becomes SetInt(key, 0).
  for (int record = 0; record < 64 && !in.Empty(); ++record) {
    const std::string& key = setup.keys[in.Byte() % setup.keys.size()];
    // The kind is chosen without regard to the key, so a key such as CASH may end up holding a
    // text or a NaN.
    switch (in.Byte() % 3) {
      case 0: prefs->SetInt(key, in.Int()); break;
      case 1: prefs->SetFloat(key, in.Float()); break;
      default: prefs->SetString(key, in.Text()); break;
    }
  }
  // Made only after the records are written, so that its constructor already meets the odd values.
  GXModel model(*prefs, setup.tables, clock, host, "1.2.4");
  if (flags & 8) model.NewUser();
  UseEverything(model, in);
  return 0;
}
