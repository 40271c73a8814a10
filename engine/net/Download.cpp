/*
 * Read-only views of a download's state, which give empty or zero values when there is no state.
 */
#include "engine/net/Download.h"

#include <algorithm>

namespace eng {
namespace {
// The accessors return references, so their fallbacks must outlive the call.
const std::string kNone;
const std::vector<std::byte> kNoBytes;
}  // namespace

const std::string& Download::Url() const { return state_ ? state_->url : kNone; }

const std::string& Download::Error() const { return state_ ? state_->error : kNone; }

float Download::Progress() const {
  if (!state_) return 0.0f;
  if (state_->done) return 1.0f;
  // Without an expected size there is no ratio, so progress stays 0 until done.
  if (state_->expected == 0) return 0.0f;
  return std::min(1.0f,
                  static_cast<float>(state_->bytes.size()) / static_cast<float>(state_->expected));
}

const std::vector<std::byte>& Download::Bytes() const { return state_ ? state_->bytes : kNoBytes; }

std::string Download::Text() const {
  const auto& bytes = Bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace eng
