/*
 * Wraps the host app's ads, notifications, purchases, toasts, tuning values and server clock in
 * plain calls. Most go through Ask, for a question with a typed answer, or Tell, for a command; a
 * missing session or failed call comes back as an empty result or false, and callers supply their
 * own fallback. The ad count, the last ad time and the clock live in the current PlatformSession,
 * not here. Tutorials hold back unforced ads, and a new server time flows to the clock, then the
 * model, then the notification times.
 */
#include "platform/bridge/BrumblePlatform.h"

#include <optional>
#include <utility>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/MLogger.h"
#include "framework/singleton/SingletonSlots.h"
#include "framework/time/TimeHelper.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/ITutorialState.h"
#include "framework/ui/IPlayingTutorial.h"
#include "framework/scene/SceneManager.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/messages/VantorHandler.h"

namespace qJ {
namespace {

using Devs::MLogger;
using vq::SDK::HostArg;
using vq::SDK::HostResultKind;

// Picks the result kind to request from the C++ type Ask is called with. The two must agree,
// because Ask then reads the reply with std::get of that same type. Any type other than bool, int
// and string ends up as Float, so float is the only other type to use.
template <class R>
constexpr HostResultKind KindOf() {
  if constexpr (std::is_same_v<R, bool>) return HostResultKind::Bool;
  else if constexpr (std::is_same_v<R, int>) return HostResultKind::Int;
  else if constexpr (std::is_same_v<R, std::string>)
    return HostResultKind::String;
  else return HostResultKind::Float;
}

// A host question: the answer, or nothing off the phone and on any failure.
template <class R>
std::optional<R> Ask(const char* method, std::vector<HostArg> args = {}) {
  PlatformSession* session = PlatformSession::Current();
  if (!session) return std::nullopt;
  const vq::SDK::HostReply reply = session->Call({method, std::move(args)}, KindOf<R>());
  // The error is logged here, so callers need only choose a value for the empty result.
  if (!reply.ok) {
    MLogger::E(reply.error);
    return std::nullopt;
  }
  return std::get<R>(reply.value);
}

// A host command: whether the host took it.
bool Tell(const char* method, std::vector<HostArg> args = {}) {
  PlatformSession* session = PlatformSession::Current();
  if (!session) return false;
  const vq::SDK::HostReply reply = session->Call({method, std::move(args)}, HostResultKind::None);
  if (!reply.ok) MLogger::E(reply.error);
  return reply.ok;
}

// The stored ad time and the later comparison both read this clock, which keeps their difference
// meaningful.
double RealNow(const PlatformSession& session) { return session.GetWorld().GetTime().RealtimeSinceStartup(); }

// Stands in when the host gives no lerp: level 0 gives 1.0, levels 1 to 3 give 0.8, and everything
// else, negative levels included, gives 0.9.
float LerpFallback(int level) {
  if (level == 0) return 1.0f;
  if (level >= 1 && level <= 3) return 0.8f;
  return 0.9f;
}

// Reads the world's singleton slot directly rather than through Instance(), so the result can be
// null and the caller must test it.
DebugConfig* ExistingDebugConfig(eng::World& world) {
  return static_cast<DebugConfig*>(SingletonSlots::Of(world).For<DebugConfig>().component.Get());
}

}  // namespace

// ---------------------------------------------------------------- ads

void BrumblePlatform::ShowAds(bool force) {
  // Forcing skips only the tutorial check; the phone is still required.
  if (!force && IsTutoring()) return;
  PlatformSession* session = PlatformSession::Current();
  if (!session || !session->IsAndroid()) return;
  // Counts of 0 and 1 use showAds, and from 2 on showInterstitial is used. The count and the ad
  // time change only after the host took the call, so a refused ad neither advances this choice
  // nor restarts the menu wait.
  const bool later = session->showAdCount > 1;
  if (later) SkarrowLogger::Instance().ShowInterstitialAd();
  if (!Tell(later ? "showInterstitial" : "showAds")) return;
  FlushMainPageAdTime();
  ++session->showAdCount;
}

void BrumblePlatform::HideAds() { Tell("hideAds"); }
void BrumblePlatform::ShowExitAds() { Tell("showExitAds"); }
void BrumblePlatform::HideExitAds() { Tell("hideExitAds"); }

void BrumblePlatform::ShowFeatureview() {
  if (IsTutoring()) return;
  Tell("showFeatureview");
}

void BrumblePlatform::ShowFeatureviewRect(int type) {
  if (IsTutoring()) return;
  Tell("showFeatureviewRect", {type});
}

void BrumblePlatform::HideFeatureview() { Tell("hideFeatureview"); }
// For this and the other yes-or-no ad questions, no answer counts as no.
bool BrumblePlatform::IsFullScreenShowing() { return Ask<bool>("isFullScreenShowing").value_or(false); }
bool BrumblePlatform::IsFullScreenSmallIsShowing() { return Ask<bool>("isFullScreenSmallIsShowing").value_or(false); }
bool BrumblePlatform::IsFullScreenSmallIsReady() { return Ask<bool>("isFullScreenSmallIsReady").value_or(false); }
void BrumblePlatform::ShowVideoAds() { Tell("showVideoAds"); }
bool BrumblePlatform::IsVideoAdsReady() { return Ask<bool>("isVideoAdsReady").value_or(false); }
void BrumblePlatform::ShowVantorAds() { Tell("showVantorAds"); }
bool BrumblePlatform::IsVantorAdsReady() { return Ask<bool>("isVantorAdsReady").value_or(false); }
void BrumblePlatform::SetAdFree(bool adFree) { Tell("setAdFree", {adFree}); }

// ---------------------------------------------------------------- notifications

void BrumblePlatform::SetNotifiSwitch(bool isSwitch) { Tell("setNotifiSwitch", {isSwitch}); }
void BrumblePlatform::SetEnergyFullRemain(int remainTimeSec) { Tell("setEnergyFullRemain", {remainTimeSec}); }
void BrumblePlatform::SetFreeTrainFullRemain(int remainTimeSec) { Tell("setFreeTrainFullRemain", {remainTimeSec}); }
void BrumblePlatform::SetSpinFullRemain(int remainTimeSec) { Tell("setSpinFullRemain", {remainTimeSec}); }
void BrumblePlatform::SetFlushNoticeTimeStamp() { Tell("setFlushNoticeTimeStamp"); }
void BrumblePlatform::SetEnsureNotifies() { Tell("setEnsureNotifies"); }
void BrumblePlatform::ClearNotification() { Tell("clearNotification"); }
void BrumblePlatform::ClaimDailyBonus() { Tell("claimDailyBonus"); }

void BrumblePlatform::FlushNotify() {
  PlatformSession* session = PlatformSession::Current();
  IPlatformModel* model = session ? session->Model() : nullptr;
  // Without a model the stamp and ensure commands are skipped as well.
  if (!model) return;  // no regenerators to report
  // One answer supplies all three times, and they are sent ahead of the stamp and ensure commands.
  const IPlatformModel::FullRemain remain = model->RemainFullTimes();
  SetEnergyFullRemain(remain.energy);
  SetFreeTrainFullRemain(remain.freeTrain);
  SetSpinFullRemain(remain.spin);
  SetFlushNoticeTimeStamp();
  SetEnsureNotifies();
}

// ---------------------------------------------------------------- purchases

void BrumblePlatform::Purchase(int id) {
  // On the phone the host must say purchases are on and then take the call. Elsewhere the
  // session's instantPurchaseOffAndroid switch decides, and a success message is posted in place
  // of the host's answer. Either refusal shows the same toast and records nothing.
  PlatformSession* session = PlatformSession::Current();
  if (!session) return;
  if (session->IsAndroid()) {
    // Granting only on the host's later answer: a failed question or call hands out nothing.
    if (!IsPurchaseOn() || !Tell("purchase", {id})) {
      ShowToast(kPurchaseOffToast);
      return;
    }
    // Reached only once the host took the call, so a refused purchase leaves no request in the
    // model.
    if (IPlatformModel* model = session->Model()) model->RecordPurchaseRequest(id);
    return;
  }
  if (!session->instantPurchaseOffAndroid) {
    ShowToast(kPurchaseOffToast);
    return;
  }
  // Recorded before posting, so the request is already there when PurchaseSuccess is handled. The
  // message carries the id as text: 7 becomes "7".
  if (IPlatformModel* model = session->Model()) model->RecordPurchaseRequest(id);
  session->Post({VantorHandler::kObjectName, "PurchaseSuccess", std::to_string(id)});
}

bool BrumblePlatform::IsPurchaseOn() { return Ask<bool>("isPurchaseOn").value_or(false); }

// ---------------------------------------------------------------- store, sharing, toasts

void BrumblePlatform::Rate(const std::string& packageName) { Tell("rate", {packageName}); }
void BrumblePlatform::MoreGames() { Tell("moreGames"); }
void BrumblePlatform::ShowQuests() { Tell("showQuests"); }
void BrumblePlatform::UpdateQuest(const std::string& eventId, int incr) { Tell("updateQuest", {eventId, incr}); }

void BrumblePlatform::ShowToast(const std::string& text) {
  PlatformSession* session = PlatformSession::Current();
  // Off the phone the text goes to the debug log, which keeps messages such as the purchase
  // refusal visible.
  if (!session || !session->IsAndroid()) {
    MLogger::D([&text] { return "ShowToast: " + text; });
    return;
  }
  Tell("showToast", {text});
}

void BrumblePlatform::SharePhoto(const std::string& photoPath, const std::string& txt) {
  Tell("sharePhoto", {photoPath, txt});
}

void BrumblePlatform::ShareText(const std::string& txt) { Tell("shareText", {txt}); }
void BrumblePlatform::EnableInput(bool enable) { Tell("EnableInput", {enable}); }

// ---------------------------------------------------------------- tuning values and switches

float BrumblePlatform::GetLerp(int level) { return Ask<float>("getLerp", {level}).value_or(LerpFallback(level)); }

float BrumblePlatform::GetAdapterScreen(float value, int width, int height) {
  if (auto answer = Ask<float>("getAdapterScreen", {value, width, height})) return *answer;
  // Widened before multiplying so that large sizes cannot overflow int. An 800 by 480 screen has
  // 384000 pixels, below the limit, so a value of 2 becomes 3; at 854 by 480, with 409920 pixels,
  // it stays 2.
  const long long pixels = static_cast<long long>(width) * height;
  return pixels < 384001 ? value * 1.5f : value;
}

bool BrumblePlatform::isNewUserEveryStartup() {
  // The host's answer wins, even when it is false; the debug setting counts only when there is no
  // answer.
  if (auto answer = Ask<bool>("isNewUserEveryStartup")) return *answer;
  eng::World* world = eng::World::Current();
  if (DebugConfig* config = world ? ExistingDebugConfig(*world) : nullptr) return config->IsNewUserEveryStart;
  MLogger::D("Debug null");
  return false;
}

bool BrumblePlatform::isOpenTutorial() {
  if (auto answer = Ask<bool>("isOpenTutorial")) return *answer;
  // The world is tested first, so Instance() is not called when no world is current. The in-level
  // switch below does the same.
  return eng::World::Current() && DebugConfig::Instance().openTutorial;
}

bool BrumblePlatform::isOpenPlayingTutor() {
  if (auto answer = Ask<bool>("isOpenPlayingTutor")) return *answer;
  return eng::World::Current() && DebugConfig::Instance().openPlayingTutor;
}

// The fallback of 1000 lies above each version limit in this class, so an unanswered question
// passes the version checks.
int BrumblePlatform::getAndroidVersion() { return Ask<int>("getAndroidVersion").value_or(1000); }
std::string BrumblePlatform::getDeviceUniqueIdentifier() {
  return PlatformSession::Current() && PlatformSession::Current()->IsAndroid()
             ? Ask<std::string>("getDeviceUniqueIdentifier").value_or("")
             : "";
}

// ---------------------------------------------------------------- server clock

void BrumblePlatform::GetTime() {
  // A request rather than a getter: it returns nothing, and the time is read through
  // GetSynServerTimeSec.
  if (PlatformSession* session = PlatformSession::Current()) session->Clock().AskHost();
}

std::int64_t BrumblePlatform::GetSynServerTimeSec() {
  PlatformSession* session = PlatformSession::Current();
  // Without a session the device's own clock answers, in seconds.
  return session ? session->Clock().GetSynServerTimeSec() : TimeHelper::DateTimeNow2JavaUtcSecond();
}

bool BrumblePlatform::IsSynServerTime() {
  PlatformSession* session = PlatformSession::Current();
  // No session counts as synchronised, in line with the device time used in that case.
  return !session || session->Clock().IsSynServerTime();
}

void BrumblePlatform::SynServerTimeSec(std::int64_t serverTimeSec) {
  PlatformSession* session = PlatformSession::Current();
  if (!session || serverTimeSec <= 0) return;  // no clock to set, or not a time
  MLogger::D([serverTimeSec] {
    const auto local = TimeHelper::JavaUtcSecondToLocalDateTime(serverTimeSec);
    const auto utc = TimeHelper::JavaUtcSecondToUtcDateTime(serverTimeSec);
    return eng::Log::Join("SynServerTimeSec: ", serverTimeSec, " local ", local.year, "-", local.month, "-", local.day,
                          " ", local.hour, ":", local.minute, " utc ", utc.year, "-", utc.month, "-", utc.day, " ",
                          utc.hour, ":", utc.minute);
  });
  // The order matters: the clock is rebased first, then the model gets the new time, and only then
  // does FlushNotify ask the model for its remaining times. Flushing earlier would report times
  // worked out before the change.
  session->Clock().Rebase(serverTimeSec);
  if (IPlatformModel* model = session->Model()) model->SynServerTime(serverTimeSec);
  FlushNotify();
}

// Judged by the clock alone, with no connection test, so it is also true without a session.
bool BrumblePlatform::IsNetworkOk() { return IsSynServerTime(); }

// ---------------------------------------------------------------- pacing and device

bool BrumblePlatform::IsTutoring() {
  eng::World* world = eng::World::Current();
  if (!world) return false;
  // In a level the in-level tutorial answers, in the menus the menu tutorial.
  if (mv::SceneManager::Instance().IsPlayingScene()) {
    // A missing tutorial service, here or in the menus, means no tutorial is running.
    const IPlayingTutorial* playing = world->GetService<IPlayingTutorial>();
    return playing && playing->IsTutoring();
  }
  ITutorialState* tutorials = world->GetService<ITutorialState>();
  return tutorials && tutorials->IsTutoring();
}

bool BrumblePlatform::IsNextAdmobFB() {
  PlatformSession* session = PlatformSession::Current();
  // The same limit as in ShowAds: true once two ads have been counted, when the next one is an
  // interstitial.
  return session && session->showAdCount > 1;
}

void BrumblePlatform::FlushMainPageAdTime() {
  if (PlatformSession* session = PlatformSession::Current()) session->lastAdTimeStamp = RealNow(*session);
}

void BrumblePlatform::ShowMainPageAds() {
  PlatformSession* session = PlatformSession::Current();
  IPlatformModel* model = session ? session->Model() : nullptr;
  // Menu ads wait until the model reports tutorial step 3 or later; without a model there are
  // none.
  if (!model || model->TutorialStep() < 3) return;
  const int interval = Database::PMConfig::PMConfigReader::Instance().exGlobal.MainPageShowADInterval();
  // With an interval of 60 and the last ad at 100, a call at 150 stops here and one at 160 goes
  // on.
  if (RealNow(*session) - session->lastAdTimeStamp < interval) return;
  // Stamped before the attempt, so an ad that is held back or refused also starts a new wait
  // instead of being retried at once. ShowAds stamps again when the host accepts.
  FlushMainPageAdTime();
  ShowAds(false);
}

// The comparisons are strict: version 11 is the first to pass here, 12 the first for the next
// check and 22 the first for the last.
bool BrumblePlatform::isSupportVideoAd() { return getAndroidVersion() > 10; }
bool BrumblePlatform::isHigherThan23() { return getAndroidVersion() > 11; }
bool BrumblePlatform::isHigherThan50() { return getAndroidVersion() > 21; }

// Every condition must hold: a session, render textures, at least 512 MB of memory, a version
// above 10 and at least 384000 pixels. A screen of 800 by 480 just passes.
bool BrumblePlatform::IsGoodPhone() {
  PlatformSession* session = PlatformSession::Current();
  if (!session) return false;
  const vq::SDK::DeviceFacts device = session->Device();
  if (!device.supportsRenderTextures) return false;
  if (device.systemMemoryMB < 512) return false;
  if (getAndroidVersion() <= 10) return false;
  const eng::ScreenInfo& screen = session->GetWorld().Screen();
  return static_cast<long long>(screen.width) * screen.height > 383999;
}

float BrumblePlatform::DefaultSensitive(float baseSensitive) {
  eng::World* world = eng::World::Current();
  const float dpi = world ? world->Screen().dpi : 0.0f;
  if (dpi <= 0.0f) return baseSensitive;  // no screen to scale by
  // Scales inversely with density: at 221.4485 dpi the base is unchanged, and at twice that a base
  // of 2 becomes 1. The check above keeps zero out of the division.
  return 221.4485f / dpi * baseSensitive;
}

void BrumblePlatform::Log(const std::exception& error) { MLogger::E(error.what()); }

void BrumblePlatform::print(std::string_view text) { MLogger::D(text); }

}  // namespace qJ
