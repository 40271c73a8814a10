/*
 * Turns each game event into an event name plus text parameters and passes it to SkarrowAgent
 * through the two Send overloads. Most methods do only that, so calling one twice sends the event
 * twice. The tutorial events go through OncePerStep instead, which remembers reported steps in the
 * set it is given. Nothing here learns whether the agent delivered an event.
 */
#include "platform/analytics/SkarrowLogger.h"

#include "engine/core/Log.h"
#include "framework/debug/MLogger.h"
#include "platform/analytics/SkarrowAgent.h"
#include "platform/host/DecimalText.h"

namespace qJ {

void SkarrowLogger::Send(const char* eventId) { SkarrowAgent::Instance().logEvent(eventId); }

void SkarrowLogger::Send(const char* eventId, vq::SDK::HostStringMap parameters) {
  SkarrowAgent::Instance().logEvent(eventId, parameters);
}

// Steps are compared as parsed numbers, while the event carries the text as passed in. With an
// empty set, "3" is stored, sent and returns true. A second "3" finds 3 present, sends nothing and
// returns false; "abc" also returns false, after logging an error.
bool SkarrowLogger::OncePerStep(std::set<int>& reported, const char* eventId, const std::string& step) {
  const auto number = vq::SDK::DecimalText::ParseInt32(step);
  if (!number) {
    eng::Log::Error(eventId, ": tutorial step '", step, "' is not a whole number");
    return false;
  }
  // The insert both tests and marks the step. The mark comes before sending, so a step the agent
  // drops still counts as reported and is not tried again while it stays in the set.
  if (!reported.insert(*number).second) return false;
  if (isLogger) Devs::MLogger::D([&] { return eng::Log::Join(eventId, ": ", step); });
  Send(eventId, {{"step", step}});
  return true;
}

void SkarrowLogger::Dollar_Consumed(const std::string& type, const std::string& dollars) {
  Send("Dollar_Consumed", {{"type", type}, {"dollars", dollars}});
}
void SkarrowLogger::First_Dollar_Consumed(const std::string& type, const std::string& dollars) {
  Send("First_Dollar_Consumed", {{"type", type}, {"dollars", dollars}});
}
void SkarrowLogger::Coins_Consume(const std::string& level, const std::string& type) {
  Send("Coins_Consume", {{"level", level}, {"type", type}});
}
void SkarrowLogger::Gems_Consume(const std::string& level, const std::string& type) {
  Send("Gems_Consume", {{"level", level}, {"type", type}});
}

// Start and completion use separate sets, so one step can be reported once for each.
void SkarrowLogger::Tutorial_start(const std::string& step) { OncePerStep(tutorStart, "Tutorial_start", step); }
void SkarrowLogger::Tutorial_Complete(const std::string& step) {
  OncePerStep(tutorCompleted, "Tutorial_Complete", step);
}
// Being the first play is for the caller to ensure: no level is remembered here, and each call
// sends an event. The same holds for the other level events below.
void SkarrowLogger::Level_Play_First(const std::string& level) { Send("Level_Play_First", {{"level", level}}); }
void SkarrowLogger::Level_Play_First_ovrel(const std::string& level) {
  Send("Level_Play_First_ovrel", {{"level", level}});
}
void SkarrowLogger::Level_Complete_First(const std::string& level) {
  if (isLogger) Devs::MLogger::D("Level_Complete_First");
  Send("Level_Complete_First", {{"level", level}});
}
void SkarrowLogger::Level_Complete_First_ovrel(const std::string& level) {
  Send("Level_Complete_First_ovrel", {{"level", level}});
}

void SkarrowLogger::CoreFunction(const std::string& action) { Send("CoreFunction", {{"action", action}}); }
void SkarrowLogger::Spin(const std::string& type) { Send("Spin", {{"type", type}}); }
void SkarrowLogger::HPTraining(const std::string& type) { Send("HPTraining", {{"type", type}}); }
void SkarrowLogger::LimitedOffer_Open() { Send("LimitedOffer_Open"); }
void SkarrowLogger::LimitedOffer_Purchased(const std::string& timeLeft) {
  Send("LimitedOffer_Purchased", {{"timeLeft", timeLeft}});
}
void SkarrowLogger::Setting_Open(const std::string& type) { Send("Setting_Open", {{"type", type}}); }
void SkarrowLogger::Setting_Action(const std::string& type) { Send("Setting_Action", {{"type", type}}); }
void SkarrowLogger::DailyGoldPlan_Open() { Send("DailyGoldPlan_Open"); }
void SkarrowLogger::DailyGoldPlan_Purchased(const std::string& level) {
  Send("DailyGoldPlan_Purchased", {{"level", level}});
}
void SkarrowLogger::PlayDailyEvent() { Send("PlayDailyEvent"); }

void SkarrowLogger::WatchVideoAD(const std::string& type, const std::string& count) {
  Send("WatchVideoAD", {{"type", type}, {"count", count}});
}
void SkarrowLogger::ShowInterstitialAd() { Send("ShowInterstitialAd"); }
void SkarrowLogger::EntryPhone(const std::string& res, const std::string& os) {
  Send("EntryPhone", {{"res", res}, {"os", os}});
}

void SkarrowLogger::QN_Open() { Send("QN_Open"); }
void SkarrowLogger::QN_Share() { Send("QN_Share"); }
void SkarrowLogger::QN_Input() { Send("QN_Input"); }
void SkarrowLogger::QN_Redeem() { Send("QN_Redeem"); }
void SkarrowLogger::QN_RedeemOK() { Send("QN_RedeemOK"); }

}  // namespace qJ
