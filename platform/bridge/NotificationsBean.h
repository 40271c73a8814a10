#pragma once
#include <string>

namespace qJ {

// A row of a notification-text table; the host schedules its own texts, so no table ships one.
struct NotificationsBean {
  std::string StringID;
  std::string NotiText;
  int DefaultState = 0;

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &NotificationsBean::StringID);
    s.Field("NotiText", &NotificationsBean::NotiText);
    s.Field("DefaultState", &NotificationsBean::DefaultState);
  }
};

}  // namespace qJ
