#pragma once
#include <cstdint>

namespace qJ {

// What the host bridge needs of the saved model and its controller, and what it hands to them.
// The controller (GXController) installs itself as this world service when the game builds it
// at start-up, before the first host message; the bridge is built and tested without a saved
// model, and in a world without one it has no times to flush, records no purchase requests and
// so grants nothing.
class IPlatformModel {
 public:
  // Seconds until each regenerator is full again, for the host's notifications.
  struct FullRemain {
    int energy = 0;
    int freeTrain = 0;
    int spin = 0;
  };

  virtual ~IPlatformModel() = default;

  // --- read by the bridge ---
  virtual int TutorialStep() = 0;  // the saved menu tutorial step; main-page ads wait for step 3
  virtual FullRemain RemainFullTimes() = 0;

  // --- server time, each accepted answer in this order ---
  // The regenerators take their first server stamp and the daily event refreshes.
  virtual void SynServerTime(std::int64_t serverUtcSeconds) = 0;
  // The daily login gift sees the new time (after the notification flush).
  virtual void UpdateLoginTime(std::int64_t serverUtcSeconds) = 0;

  // --- purchases: granted only against a request, once ---
  // A request for the product went to the host (or to the debug instant grant): one more pending,
  // saved at once.
  virtual void RecordPurchaseRequest(int id) = 0;
  // The host reports the product bought: takes one pending request off, unsaved; false when none
  // is pending, and then the report is ignored.
  virtual bool TakePendingPurchase(int id) = 0;
  // After the screens' purchase callbacks ran, always after a taken request: grants the product
  // (and logs its revenue events) unless a screen of its kind took it, then saves the grant and
  // the request's removal in one transaction. `id` is 0 to 13.
  virtual void GrantPurchase(int id, bool takenByScreen) = 0;

  // --- rewarded videos ---
  // The host closed a video while the menus are loaded: with a reward pending, open the video
  // reward screen 0.5 s of game time later.
  virtual void OnVideoClosed() = 0;
};

}  // namespace qJ
