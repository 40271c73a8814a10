#pragma once
#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace eng::test {

// A small HTTP server on 127.0.0.1 (a free port) that the test starts and stops; nothing leaves
// the machine. Each file can fail its first requests, or break off half-way through its body.
// Given a certificate and its key it speaks https instead.
class LoopbackServer {
 public:
  struct File {
    std::string body;
    int failFirst = 0;       // requests answered 500 before the body is served
    int interruptFirst = 0;  // requests that announce the whole body, send half and close
  };

  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}
  LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
      : LoopbackServer(
            std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str()),
            "https") {}

 private:
  LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    server_->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, response);
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    // The socket listens from here on, so clients may connect before the thread accepts.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping works only once the accept loop runs; wait for it (at most about five seconds).
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 public:
  ~LoopbackServer() {
    server_->stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path = "", const std::string& host = "127.0.0.1") const {
    return scheme_ + "://" + host + ":" + std::to_string(port_) + "/" + path;
  }
  void Put(const std::string& path, File file) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = std::move(file);
  }
  int Requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
  }

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string path = request.matches[1];
    const int n = ++requests_[path];
    auto it = files_.find(path);
    if (it == files_.end()) {
      response.status = 404;
      return;
    }
    // One request per connection, so a broken-off body ends with its connection.
    response.set_header("Connection", "close");
    const File& file = it->second;
    if (n <= file.failFirst) {
      response.status = 500;
      return;
    }
    if (n <= file.failFirst + file.interruptFirst) {
      const std::string half = file.body.substr(0, file.body.size() / 2);
      response.set_content_provider(file.body.size(), "application/octet-stream",
                                    [half](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset < half.size())
                                        sink.write(half.data() + offset, half.size() - offset);
                                      return offset <
                                             half.size();  // false closes the connection early
                                    });
      return;
    }
    response.set_content(file.body, "application/octet-stream");
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, int> requests_;
};

}  // namespace eng::test
