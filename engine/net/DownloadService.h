#pragma once
#include <memory>
#include <string_view>

#include "engine/net/Download.h"
#include "engine/net/DownloadSettings.h"

namespace eng {

class World;

// Fetches files by address on the main thread: Start queues a transfer, and Poll, once a frame,
// moves every transfer on without waiting and finishes the ones that ended. Only the settings'
// schemes are fetched, https with the peer's certificate and host name verified.
class DownloadService {
 public:
  explicit DownloadService(DownloadSettings settings = {});
  ~DownloadService();
  DownloadService(const DownloadService&) = delete;
  DownloadService& operator=(const DownloadService&) = delete;

  // The world's service, made with `settings` and polled once a frame when it has none yet.
  static DownloadService& Install(World& world, DownloadSettings settings = {});

  // A transfer of `url`; it may already be done (failed) when it cannot start.
  Download Start(std::string_view url);
  void Poll();
  int Active() const;
  const DownloadSettings& Settings() const { return settings_; }

 private:
  struct Impl;
  DownloadSettings settings_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
