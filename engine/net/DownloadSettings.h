#pragma once
#include <cstdint>
#include <string>

namespace eng {

// What the download service may fetch and how much. The defaults are the shipped ones; tests
// widen `protocols` to plain http against their own loopback server.
struct DownloadSettings {
  std::string protocols = "https,file";   // schemes allowed, redirects included
  std::uint64_t maxBytes = 256ull << 20;  // a larger body ends the transfer with an error
  long connectTimeoutSeconds = 20;
  long stallSeconds = 30;  // a transfer that moves nothing for this long fails
  long maxRedirects = 5;
  std::string caFile;  // certificate authorities; empty: the system's
};

}  // namespace eng
