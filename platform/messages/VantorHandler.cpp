/*
 * Turns the host's text messages into typed callbacks and model updates. OnHostMessage looks the
 * method name up in a table and runs one private method, which parses the argument and refuses bad
 * text with a log line before any state changes. A purchase report passes through the screens'
 * callbacks first and then reaches the model, with reportedId_ and grantTaken_ linking the two so
 * that one report leads to one grant. The world's singleton slot decides which handler is the held
 * one.
 */
#include "platform/messages/VantorHandler.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/debug/MLogger.h"
#include "framework/helpers/SceneObjectExtensions.h"
#include "framework/scene/SceneManager.h"
#include "framework/singleton/SingletonSlots.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/host/DecimalText.h"
#include "platform/host/LogText.h"

namespace qJ {
namespace {

using Devs::MLogger;
const auto Cut = &vq::SDK::LogText::Cut;

// A new lifecycle message needs a row here as well as a case in Lifecycle(); without the row,
// Handle refuses its name.
constexpr std::array<std::pair<std::string_view, VantorHandler::Message>, 7> kMessages{{
    {"onCreate", VantorHandler::Message::onCreate},
    {"onStart", VantorHandler::Message::onStart},
    {"onResume", VantorHandler::Message::onResume},
    {"onPause", VantorHandler::Message::onPause},
    {"onStop", VantorHandler::Message::onStop},
    {"onDestroy", VantorHandler::Message::onDestroy},
    {"onFullScreenClosed", VantorHandler::Message::onFullScreenClosed},
}};

using MessageHandler = void (VantorHandler::*)(std::string_view);

SingletonSlots::Slot& HeldSlot(eng::World& world) { return SingletonSlots::Of(world).For<VantorHandler>(); }

}  // namespace

// ---------------------------------------------------------------- instance

VantorHandler& VantorHandler::Instance() {
  // A current world must exist here, because the pointer is used unchecked; Existing() returns
  // null without one.
  eng::World& world = *eng::World::Current();
  if (VantorHandler* held = Existing()) return *held;
  eng::SceneObject& object = SceneObjectExtensions::FindOrNew(kObjectName);
  VantorHandler& handler = SceneObjectExtensions::GetComponentOrNew<VantorHandler>(object);
  // Records the handler in the slot, so later calls get it from Existing() without searching the
  // scene again.
  HeldSlot(world).component = &handler;
  return handler;
}

VantorHandler* VantorHandler::Existing() {
  eng::World* world = eng::World::Current();
  return world ? static_cast<VantorHandler*>(HeldSlot(*world).component.Get()) : nullptr;
}

// The match is exact and case-sensitive: "onResume" is found, while "onresume" or an empty name
// gives nullopt.
std::optional<VantorHandler::Message> VantorHandler::ParseMessage(std::string_view name) {
  for (const auto& [text, message] : kMessages)
    if (text == name) return message;
  return std::nullopt;
}

void VantorHandler::OnCreate() {
  SingletonSlots::Slot& slot = HeldSlot(GetWorld());
  VantorHandler* held = static_cast<VantorHandler*>(slot.component.Get());
  // The handler already held wins. A duplicate leaves before it can take the slot or mark its
  // object to survive scene loads.
  if (held && held != this) {
    if (IsDestroySceneObject) GetWorld().Destroy(&Owner());
    else GetWorld().Destroy(static_cast<eng::Component*>(this));
    return;
  }
  slot.component = this;
  if (IsDontDestroy) GetWorld().KeepAcrossLoads(Owner());
}

void VantorHandler::OnRemove() {
  SingletonSlots::Slot& slot = HeldSlot(GetWorld());
  // A duplicate being removed must leave the slot alone, or the handler still in use would be
  // forgotten.
  if (slot.component.Get() == this) slot.component = nullptr;
}

// Empties these three lists only; the separate lists for each lifecycle message, the purchase
// slots and onVideoAdReady keep their entries.
void VantorHandler::Clear() {
  onHandle.Clear();
  onClaim.Clear();
  onGetServerTime.Clear();
}

// ---------------------------------------------------------------- messages

void VantorHandler::OnHostMessage(std::string_view method, std::string_view argument) {
  static constexpr std::array<std::pair<std::string_view, MessageHandler>, 8> kHandlers{{
      {"Handle", &VantorHandler::Handle},
      {"PurchaseSuccess", &VantorHandler::PurchaseSuccess},
      {"VideoReady", &VantorHandler::VideoReady},
      {"VideoClosed", &VantorHandler::VideoClosed},
      {"VideoStart", &VantorHandler::VideoStart},
      {"VantorAdsError", &VantorHandler::VantorAdsError},
      {"GetServerTime", &VantorHandler::GetServerTime},
      {"Claim", &VantorHandler::Claim},
  }};
  for (const auto& [name, handler] : kHandlers) {
    if (name != method) continue;
    (this->*handler)(argument);
    return;
  }
  eng::Log::Warning("VantorHandler: no host message named '", Cut(method), "': ignored");
}

void VantorHandler::Handle(std::string_view text) {
  const std::optional<Message> message = ParseMessage(text);
  if (!message) {
    eng::Log::Error("VantorHandler: host message Handle: '", Cut(text),
                    "' names no lifecycle message");
    return;
  }
  // The general list runs before the specific one: for "onPause", onHandle receives
  // Message::onPause and then the onPause list runs without arguments.
  onHandle.Invoke(*message);
  Lifecycle(*message).Invoke();
  if (*message == Message::onResume) BrumblePlatform::GetTime();  // a fresh server time after every resume
}

void VantorHandler::PurchaseSuccess(std::string_view text) {
  const std::optional<std::int32_t> id = vq::SDK::DecimalText::ParseInt32(text);
  if (!id) {
    eng::Log::Error("VantorHandler: host message PurchaseSuccess: '", Cut(text),
                    "' is not a product id");
    return;
  }
  IPlatformModel* model = Model();
  // Takes the pending request before any callback runs, so a report that has no request left stops
  // here and reaches neither screens nor model.
  if (!model || !model->TakePendingPurchase(*id)) {
    eng::Log::Warning("VantorHandler: product ", *id, " reported bought without a pending request: nothing granted");
    return;
  }
  // The request is used up: the grant below follows whatever the callbacks do, and saves the
  // request's removal with it. A screen of the product's kind grants it itself, unless its
  // callback failed; then the model does.
  OwnedCallbacks<int>* screen = ScreenSlot(*id);
  // Read before the callbacks run, because Invoke on an empty list also returns true; without this
  // flag a missing screen would count as one that had granted.
  const bool screenThere = screen && screen->IsSet();
  bool screenRan = false;
  // From here until the reset below, TakeGrant accepts this id, once.
  reportedId_ = *id;
  grantTaken_ = false;
  for (OwnedCallbacks<int>* callbacks :
       {&onGoldSuccess, &onCashSuccess, &onSpecialOfferSuccess, &on199GoldSuccess}) {
    // All four lists receive the id, but only the result of the product's own list counts. For id
    // 7 that is onCashSuccess, so an exception in onGoldSuccess does not change screenRan.
    const bool ran = callbacks->Invoke(*id);
    if (callbacks == screen) screenRan = screenThere && ran;
  }
  reportedId_.reset();
  if (!screen) return;  // no product has this id
  // A screen that took the grant has granted, whatever its callback did after.
  const bool screenGranted = grantTaken_ || screenRan;
  if (screenThere && !screenGranted)
    eng::Log::Error("VantorHandler: the screen's callback for product ", *id,
                    " failed: the product is granted here");
  // If the only callback for id 7 throws before TakeGrant(7), both flags are false and the model
  // is told that no screen granted. If it throws after TakeGrant(7), grantTaken_ is true and the
  // model is told that the screen did.
  model->GrantPurchase(*id, screenGranted);
}

bool VantorHandler::TakeGrant(int id) {
  if (!reportedId_ || *reportedId_ != id || grantTaken_) return false;
  // Set before the caller grants, so a second callback in the same report is refused even if the
  // first one throws later.
  grantTaken_ = true;
  return true;
}

void VantorHandler::VideoReady(std::string_view) {
  MLogger::D("VantorAdsReady");
  onVideoAdReady.Invoke();
}

void VantorHandler::VideoClosed(std::string_view) {
  MLogger::D("VideoClosed");
  // During a playing scene the close is only logged, and the model is not told.
  if (mv::SceneManager::Instance().IsPlayingScene()) return;
  if (IPlatformModel* model = Model()) model->OnVideoClosed();
}

void VantorHandler::VideoStart(std::string_view) { MLogger::D("VantorAdsStart"); }

void VantorHandler::VantorAdsError(std::string_view) {
  MLogger::D("VantorAdsError");
  BrumblePlatform::HideAds();
  BrumblePlatform::HideFeatureview();
}

void VantorHandler::GetServerTime(std::string_view text) {
  // Asked before parsing, so a dropped answer stores no time and leaves the waits in
  // onGetServerTime registered.
  if (PlatformSession::Of(GetWorld()).Clock().DropAnswer()) return;
  const std::optional<std::int64_t> time = vq::SDK::DecimalText::ParseInt64(text);
  // Zero and negative times are refused like unreadable text, and the waits stay for the next
  // accepted answer.
  if (!time || *time <= 0) {
    eng::Log::Error("VantorHandler: host message GetServerTime: '", Cut(text),
                    "' is not a server time");
    return;
  }
  serverTimeUTCSeconds = *time;
  BrumblePlatform::SynServerTimeSec(*time);
  if (IPlatformModel* model = Model()) model->UpdateLoginTime(*time);
  // Runs last, so the waits find the new time already stored and passed on. The list is emptied
  // before the first call, so a wait added by a callback is kept for the next answer.
  onGetServerTime.InvokeOnceFromLast(*time);
}

void VantorHandler::Claim(std::string_view text) { onClaim.Invoke(std::string(text)); }

// ---------------------------------------------------------------- helpers

OwnedCallbacks<>& VantorHandler::Lifecycle(Message message) {
  switch (message) {
    case Message::onCreate: return onCreate;
    case Message::onStart: return onStart;
    case Message::onResume: return onResume;
    case Message::onPause: return onPause;
    case Message::onStop: return onStop;
    case Message::onDestroy: return onDestroy;
    case Message::onFullScreenClosed: return onFullScreenClosed;
  }
  // Reached only by a value outside the enum, since the switch covers every named message.
  return onFullScreenClosed;
}

OwnedCallbacks<int>* VantorHandler::ScreenSlot(int id) {
  // The upper bounds are exclusive: 5 is still a gold pack and 6 is the first cash pack. Ids such
  // as -1 or 14 match nothing and give null.
  if (id >= kFirstGoldPack && id < kFirstCashPack) return &onGoldSuccess;
  if (id >= kFirstCashPack && id < kLimitedOffer) return &onCashSuccess;
  if (id == kLimitedOffer) return &onSpecialOfferSuccess;
  if (id == kDailyGoldPlan) return &on199GoldSuccess;
  return nullptr;
}

// Can be null, so callers check the result before using it.
IPlatformModel* VantorHandler::Model() const { return PlatformSession::Of(GetWorld()).Model(); }

}  // namespace qJ
