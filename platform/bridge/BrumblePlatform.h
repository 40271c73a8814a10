#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace qJ {

// The game's one door to the phone's host app: one operation per host method, each calling the
// method of that name with the listed argument types, plus interstitial pacing, the synchronised
// server clock, the notification flush and the device class. Every operation works on the
// current world's installed host; off the phone, without a world, and on any host failure it
// returns its fixed fallback. No operation throws, waits or retries. The host's later answers
// arrive as messages to the scene object "VantorHandler".
class BrumblePlatform {
 public:
  // --- feature-view position codes, handed to the host as they are ---
  static constexpr int LAND_BOTTOM = 1;
  static constexpr int LAND_BOTTOM_LEFT = 2;
  static constexpr int LAND_TOP_RIGHT = 3;
  static constexpr int LAND_TOP_LEFT = 4;
  static constexpr int LAND_TOP = 5;
  static constexpr int PORT_BOTTOM = 11;
  static constexpr int PORT_TOP = 12;

  // Shown when a purchase cannot be asked for.
  static constexpr const char* kPurchaseOffToast = "Purchases are not available right now. Please try again later.";

  BrumblePlatform() = delete;

  // --- ads ---
  static void ShowAds(bool force);  // "showAds"() for the run's first two, "showInterstitial"() after
  static void HideAds();            // "hideAds"()
  static void ShowExitAds();        // "showExitAds"()
  static void HideExitAds();        // "hideExitAds"()
  static void ShowFeatureview();    // "showFeatureview"(); skipped while a tutorial runs
  static void ShowFeatureviewRect(int type);  // "showFeatureviewRect"(type); skipped while a tutorial runs
  static void HideFeatureview();              // "hideFeatureview"()
  static bool IsFullScreenShowing();          // "isFullScreenShowing"(); false
  static bool IsFullScreenSmallIsShowing();   // "isFullScreenSmallIsShowing"(); false
  static bool IsFullScreenSmallIsReady();     // "isFullScreenSmallIsReady"(); false
  static void ShowVideoAds();                 // "showVideoAds"()
  static bool IsVideoAdsReady();              // "isVideoAdsReady"(); false
  static void ShowVantorAds();                // "showVantorAds"(), the older video pair
  static bool IsVantorAdsReady();             // "isVantorAdsReady"(); false off the phone
  static void SetAdFree(bool adFree);         // "setAdFree"(adFree)

  // --- notifications ---
  static void SetNotifiSwitch(bool isSwitch);               // "setNotifiSwitch"(isSwitch)
  static void SetEnergyFullRemain(int remainTimeSec);       // "setEnergyFullRemain"(remainTimeSec)
  static void SetFreeTrainFullRemain(int remainTimeSec);    // "setFreeTrainFullRemain"(remainTimeSec)
  static void SetSpinFullRemain(int remainTimeSec);         // "setSpinFullRemain"(remainTimeSec)
  static void SetFlushNoticeTimeStamp();                    // "setFlushNoticeTimeStamp"()
  static void SetEnsureNotifies();                          // "setEnsureNotifies"()
  static void ClearNotification();                          // "clearNotification"()
  static void ClaimDailyBonus();                            // "claimDailyBonus"()

  // --- purchases ---
  // On the phone with purchasing on: "purchase"(id), answered later by "PurchaseSuccess"; with
  // purchasing off (or its question failing): a toast and nothing else. Off the phone: a toast,
  // unless the debug instant grant is on.
  static void Purchase(int id);
  static bool IsPurchaseOn();  // "isPurchaseOn"(); false

  // --- store, sharing, toasts ---
  static void Rate(const std::string& packageName);                  // "rate"(packageName)
  static void MoreGames();                                           // "moreGames"()
  static void ShowQuests();                                          // "showQuests"()
  static void UpdateQuest(const std::string& eventId, int incr);     // "updateQuest"(eventId, incr)
  static void ShowToast(const std::string& text);                    // "showToast"(text); off the phone to the debug log
  static void SharePhoto(const std::string& photoPath, const std::string& txt);  // "sharePhoto"(photoPath, txt)
  static void ShareText(const std::string& txt);                     // "shareText"(txt)
  static void EnableInput(bool enable);                              // "EnableInput"(enable)

  // --- tuning values and switches ---
  static float GetLerp(int level);  // "getLerp"(level); 1.0 for 0, 0.8 for 1 to 3, else 0.9
  static float GetAdapterScreen(float value, int width, int height);  // "getAdapterScreen"(...); x1.5 on small screens
  static bool isNewUserEveryStartup();  // "isNewUserEveryStartup"(); the debug switch, false without one
  static bool isOpenTutorial();         // "isOpenTutorial"(); the debug switch openTutorial
  static bool isOpenPlayingTutor();     // "isOpenPlayingTutor"(); the debug switch openPlayingTutor
  static int getAndroidVersion();       // "getAndroidVersion"(), the API level; 1000
  static std::string
  getDeviceUniqueIdentifier();  // "getDeviceUniqueIdentifier"(); "" off the phone

  // --- server clock ---
  static void GetTime();  // "getTime"(), answered later by "GetServerTime"
  // Unix UTC seconds: the device clock off the phone; on it the last server time advanced by
  // real time, or 0 (asking again) before the first.
  static std::int64_t GetSynServerTimeSec();
  static bool IsSynServerTime();  // off the phone, or once a server time arrived; asks when not
  // An accepted server time: re-bases the clock, tells the saved model, flushes notifications.
  static void SynServerTimeSec(std::int64_t serverTimeSec);
  static bool IsNetworkOk();  // the screens' online test: IsSynServerTime()

  // --- pacing and device ---
  static bool IsTutoring();            // a menu or in-level tutorial runs
  static bool IsNextAdmobFB();         // the run has asked for more than one interstitial
  static void FlushMainPageAdTime();   // restarts the main-page ad interval now
  static void ShowMainPageAds();       // an interstitial when the interval has passed (after tutorial step 3)
  static void FlushNotify();           // the three regenerators' full times, then the stamp and the ensure call
  static bool isSupportVideoAd();      // API level above 10
  static bool isHigherThan23();        // API level above 11
  static bool isHigherThan50();        // API level above 21
  static bool IsGoodPhone();           // render textures, 512 MB, API above 10, more than 383999 pixels
  static float DefaultSensitive(float baseSensitive);  // 221.4485 / dpi x base
  static void LogSystemInfo() {}
  static void Log(const std::exception& error);
  static void print(std::string_view text);
};

}  // namespace qJ
