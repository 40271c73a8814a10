#pragma once
#include <set>
#include <string>

#include "framework/singleton/Singleton.h"
#include "platform/host/HostCall.h"

namespace qJ {

// The analytics facade: one operation per event, each building the event's string parameters
// in a fixed order and handing them to the client (SkarrowAgent), which drops them unless the
// analytics switch is on. The level count parameters are the number of unlocked levels as text.
class SkarrowLogger : public Singleton<SkarrowLogger> {
 public:
  bool isLogger = false;        // tutorial and first-win events also go to the debug log
  std::set<int> tutorStart;     // tutorial steps reported as started this run
  std::set<int> tutorCompleted; // tutorial steps reported as completed this run

  // --- money ---
  void Dollar_Consumed(const std::string& type, const std::string& dollars);
  void First_Dollar_Consumed(const std::string& type, const std::string& dollars);
  void Coins_Consume(const std::string& level, const std::string& type);
  void Gems_Consume(const std::string& level, const std::string& type);

  // --- tutorials and levels (each tutorial step once per run) ---
  void Tutorial_start(const std::string& step);
  void Tutorial_Complete(const std::string& step);
  void Level_Play_First(const std::string& level);
  void Level_Play_First_ovrel(const std::string& level);
  void Level_Complete_First(const std::string& level);
  void Level_Complete_First_ovrel(const std::string& level);

  // --- menus and features ---
  void CoreFunction(const std::string& action);
  void Spin(const std::string& type);
  void HPTraining(const std::string& type);
  void LimitedOffer_Open();
  void LimitedOffer_Purchased(const std::string& timeLeft);
  void Setting_Open(const std::string& type);
  void Setting_Action(const std::string& type);
  void DailyGoldPlan_Open();
  void DailyGoldPlan_Purchased(const std::string& level);
  void PlayDailyEvent();

  // --- ads and device ---
  void WatchVideoAD(const std::string& type, const std::string& count);
  void ShowInterstitialAd();
  void EntryPhone(const std::string& res, const std::string& os);

  // --- invites ---
  void QN_Open();
  void QN_Share();
  void QN_Input();
  void QN_Redeem();
  void QN_RedeemOK();

 private:
  static void Send(const char* eventId);
  static void Send(const char* eventId, vq::SDK::HostStringMap parameters);
  // Reports a tutorial step once per run; false for a step that is no number.
  bool OncePerStep(std::set<int>& reported, const char* eventId, const std::string& step);
};

}  // namespace qJ
