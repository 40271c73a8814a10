#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A handle on one transfer of the download service. Copies share one state; the transfer goes on
// while the service runs, whoever holds the handle.
class Download {
 public:
  struct State {
    std::string url;
    std::vector<std::byte> bytes;  // the body received so far
    std::uint64_t expected = 0;    // the announced length, 0 when unknown
    bool done = false;
    std::string error;  // set when it failed; empty on success
  };

  Download() = default;
  explicit Download(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool Valid() const { return state_ != nullptr; }
  const std::string& Url() const;
  bool IsDone() const { return state_ && state_->done; }
  // Done and failed: a refused address, a network or server error, a body over the size limit.
  bool Failed() const { return IsDone() && !state_->error.empty(); }
  const std::string& Error() const;
  // 0..1 of the announced length; 1 once done.
  float Progress() const;
  const std::vector<std::byte>& Bytes() const;
  std::string Text() const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace eng
