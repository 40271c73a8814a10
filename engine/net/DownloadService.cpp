/*
 * Runs downloads through one libcurl multi handle without blocking the frame. Start configures an
 * easy handle and adds it to the multi handle, Poll moves the transfers on, and curl calls OnBody
 * and OnProgress from there to fill the state the caller's Download handle reads. Finish settles
 * that state once a transfer has ended, while a refused start or the destructor settles it
 * directly. Data and control stay on the thread that calls Poll, so the shared state carries no
 * lock.
 */
#include "engine/net/DownloadService.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// One running transfer and what its callbacks need.
struct Transfer {
  // Freed by whoever ends the transfer, in Poll or the service's destructor; Transfer itself has
  // no destructor that does it.
  CURL* easy = nullptr;
  std::shared_ptr<Download::State> state;
  std::uint64_t maxBytes = 0;
  bool overLimit = false;
  // Starts empty so that Finish can tell whether curl wrote a detailed message. Curl keeps a
  // pointer to it, so a Transfer must not move while it runs.
  char errorText[CURL_ERROR_SIZE] = {};
};

// Must return exactly the number of bytes it was given, since curl takes a different count as a
// failed write.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  auto& bytes = transfer.state->bytes;
  // The body never grows past maxBytes, so this subtraction cannot wrap, whereas adding the sizes
  // could. With a limit of 100 and 90 bytes held, a chunk of 20 exceeds the 10 left and is refused
  // whole.
  if (n > transfer.maxBytes - bytes.size()) {
    transfer.overLimit = true;
    return 0;  // ends the transfer with a write error
  }
  const auto* first = reinterpret_cast<const std::byte*>(data);
  bytes.insert(bytes.end(), first, first + n);
  return n;
}

// Curl passes a total of 0 while the length is unknown, which leaves `expected` alone. Returning
// anything but 0 could abort the transfer.
int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (total > 0) transfer.state->expected = static_cast<std::uint64_t>(total);
  return 0;
}

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct DownloadService::Impl {
  CURLM* multi = nullptr;
  // Held by pointer because curl keeps each Transfer's raw address, which has to survive growth of
  // the vector.
  std::vector<std::unique_ptr<Transfer>> transfers;

  void Finish(Transfer& transfer, CURLcode code) {
    Download::State& state = *transfer.state;
    // Tested before the code, because curl reports the refusal in OnBody only as a write error.
    if (transfer.overLimit) {
      state.error = "larger than the limit of " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      state.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    }
    // A failed download hands out no partial body.
    if (!state.error.empty()) state.bytes.clear();
    state.done = true;
  }
};

DownloadService::DownloadService(DownloadSettings settings)
    : settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {
  InitialiseCurlOnce();
  impl_->multi = curl_multi_init();
}

DownloadService::~DownloadService() {
  for (auto& transfer : impl_->transfers) {
    // Curl wants each easy handle detached before it is cleaned up, and the multi handle cleaned
    // up last. Download handles may outlive the service, so their states are marked done to keep
    // callers from waiting forever.
    curl_multi_remove_handle(impl_->multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    transfer->state->error = "cancelled";
    transfer->state->done = true;
  }
  curl_multi_cleanup(impl_->multi);
}

DownloadService& DownloadService::Install(World& world, DownloadSettings settings) {
  // An existing service is returned as it is, and the new settings are ignored.
  if (auto* service = world.GetService<DownloadService>()) return *service;
  auto made = std::make_shared<DownloadService>(std::move(settings));
  DownloadService* raw = made.get();
  world.SetService<DownloadService>(std::move(made));
  world.AddSystem(FramePhase::Input, [raw] { raw->Poll(); });
  return *raw;
}

Download DownloadService::Start(std::string_view url) {
  auto transfer = std::make_unique<Transfer>();
  transfer->state = std::make_shared<Download::State>();
  transfer->state->url = std::string(url);
  transfer->maxBytes = settings_.maxBytes;
  Download handle(transfer->state);
  CURL* easy = curl_easy_init();
  if (!easy || !impl_->multi) {
    if (easy) curl_easy_cleanup(easy);
    transfer->state->error = "the download service cannot start a transfer";
    transfer->state->done = true;
    return handle;
  }
  transfer->easy = easy;
  const std::string& address = transfer->state->url;
  // These three options must take effect or the transfer is not started, so a scheme list that
  // curl rejects never leaves the transfer unrestricted.
  bool set = curl_easy_setopt(easy, CURLOPT_URL, address.c_str()) == CURLE_OK;
  set =
      set && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, settings_.protocols.c_str()) == CURLE_OK;
  set = set && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, settings_.protocols.c_str()) ==
                   CURLE_OK;
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
  // Without this curl would not call OnProgress at all.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Turns HTTP answers of 400 and above into errors instead of delivering the error page as the
  // body.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings_.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
  // Refuses a body whose announced length is already too large; OnBody covers lengths that were
  // not announced. The cap keeps the value within curl's signed type.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::min<std::uint64_t>(settings_.maxBytes, INT64_MAX)));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings_.connectTimeoutSeconds);
  // Fewer than 1 byte per second for stallSeconds counts as a stall, so a slow but moving download
  // has no overall time limit.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, settings_.stallSeconds);
  if (!set || curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    transfer->state->error = "the download service cannot start a transfer of " + address;
    transfer->state->done = true;
    return handle;
  }
  impl_->transfers.push_back(std::move(transfer));
  return handle;
}

void DownloadService::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  if (const CURLMcode code = curl_multi_perform(impl_->multi, &running); code != CURLM_OK) {
    Log::Error("DownloadService: ", curl_multi_strerror(code));
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Handle and result are copied out first, because the message is no longer valid once the
    // handle is removed from the multi.
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    auto it = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                           [easy](const auto& t) { return t->easy == easy; });
    curl_multi_remove_handle(impl_->multi, easy);
    if (it != impl_->transfers.end()) {
      impl_->Finish(**it, result);
      impl_->transfers.erase(it);
    }
    curl_easy_cleanup(easy);
  }
}

int DownloadService::Active() const { return static_cast<int>(impl_->transfers.size()); }

}  // namespace eng
