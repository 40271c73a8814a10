#pragma once
#include <string>

namespace qJ {

// A distribution channel's name and update address; no build fills it yet.
struct SDKChannelInfo {
  std::string channelName;
  std::string updateAddress;
};

}  // namespace qJ
