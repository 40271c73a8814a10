#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/messages/OwnedCallbacks.h"

namespace qJ {

class IPlatformModel;

// The scene object "VantorHandler" that takes the host's messages: the activity's lifecycle (a
// resume asks for a fresh server time), full-screen ad closes, rewarded-video events, server
// time and purchase results. Screens register their callbacks here; every callback belongs to
// an owner and is dropped when the owner goes. Messages arrive in a frame's input phase through
// the platform's queue, never inside a host call.
class VantorHandler : public eng::Component {
 public:
  // The lifecycle messages of "Handle", by their exact names.
  enum class Message { onCreate = 0, onStart = 1, onResume = 2, onPause = 3, onStop = 4, onDestroy = 5, onFullScreenClosed = 6 };

  static constexpr const char* kObjectName = "VantorHandler";
  // Product ids: gold packs 0 to 5, cash packs 6 to 11, the limited-time offer, the daily gold plan.
  static constexpr int kFirstGoldPack = 0;
  static constexpr int kFirstCashPack = 6;
  static constexpr int kLimitedOffer = 12;
  static constexpr int kDailyGoldPlan = 13;

  std::int64_t serverTimeUTCSeconds = 0;  // the last accepted server time, Unix UTC seconds
  bool IsDontDestroy = false;             // set in the scene: the object survives scene loads
  bool IsDestroySceneObject = false;      // set in the scene: a duplicate takes its object with it

  // --- callbacks ---
  OwnedCallbacks<Message> onHandle;            // every lifecycle message
  OwnedCallbacks<> onFullScreenClosed;         // a full-screen ad closed (the quit dialog closes)
  OwnedCallbacks<> onCreate, onStart, onResume, onPause, onStop, onDestroy;
  OwnedCallbacks<int> onGoldSuccess;           // the gold shop; each purchase callback ignores other ids
  OwnedCallbacks<int> onCashSuccess;           // the cash shop
  OwnedCallbacks<int> onSpecialOfferSuccess;   // the limited-time offer
  OwnedCallbacks<int> on199GoldSuccess;        // the daily gold plan
  OwnedCallbacks<> onVideoAdReady;             // a rewarded video is ready
  OwnedCallbacks<std::int64_t> onGetServerTime;  // one-shot: the next accepted server time
  OwnedCallbacks<const std::string&> onClaim;  // "Claim" with its text

  template <class S>
  static void Describe(S& s) {
    s.Field("IsDontDestroy", &VantorHandler::IsDontDestroy);
    s.Field("IsDestroySceneObject", &VantorHandler::IsDestroySceneObject);
  }

  // The held handler; else the scene object "VantorHandler" found or made, with the component.
  static VantorHandler& Instance();
  // The held handler when there is one; nothing is made.
  static VantorHandler* Existing();
  static std::optional<Message> ParseMessage(std::string_view name);

  // Drops the lifecycle and claim callbacks and the server-time waits.
  void Clear();

  // A screen's purchase callback calls this right before it grants the product reported: true
  // once per report of that product, false for any other id, a second call or outside a report.
  // A screen that took the grant has granted, even when its callback throws afterwards, so the
  // model does not grant it again.
  bool TakeGrant(int id);

  // --- the host's messages ---
  // Takes one message by its method name; runs on the main thread in a frame's input phase,
  // never inside a host call.
  void OnHostMessage(std::string_view method, std::string_view argument);

 protected:
  void OnCreate() override;
  void OnRemove() override;

 private:
  // --- the host's messages ---
  void Handle(std::string_view text);
  void PurchaseSuccess(std::string_view text);
  void VideoReady(std::string_view text);
  void VideoClosed(std::string_view text);
  void VideoStart(std::string_view text);
  void VantorAdsError(std::string_view text);
  void GetServerTime(std::string_view text);
  void Claim(std::string_view text);

  OwnedCallbacks<>& Lifecycle(Message message);
  // The screen slot that takes a product's purchase; none for an unknown id.
  OwnedCallbacks<int>* ScreenSlot(int id);
  IPlatformModel* Model() const;

  // The product whose report is being handled and whether a screen has taken its grant.
  std::optional<int> reportedId_;
  bool grantTaken_ = false;
};

}  // namespace qJ
