// Downloads: file fixtures and a loopback HTTP server the test starts; nothing leaves the
// machine. Transfers advance only when polled, as the frame does.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/DownloadService.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using eng::test::LoopbackServer;

// Starts from the defaults and widens only the protocols, so the limits a test does not set are
// the shipped ones.
eng::DownloadSettings LoopbackSettings() {
  eng::DownloadSettings settings;
  settings.protocols = "http,file";  // the loopback server speaks plain http
  settings.connectTimeoutSeconds = 5;
  return settings;
}

// Polls until the download is done, for at most about five seconds.
bool Finish(eng::DownloadService& service, const eng::Download& download) {
  // Transfers move only inside Poll, so the loop has to drive the service the download was started
  // on. The check before the sleep saves a wait once the last poll has finished it.
  for (int i = 0; i < 5000 && !download.IsDone(); ++i) {
    service.Poll();
    if (!download.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return download.IsDone();
}

TEST(DownloadService, ReadsFileFixtures) {
  eng::test::TempDir folder;
  const auto file = folder.Write("sub/list.bytes", "<list/>");
  eng::DownloadService service;
  const eng::Download found = service.Start("file://" + file.string());
  ASSERT_TRUE(Finish(service, found));
  EXPECT_FALSE(found.Failed()) << found.Error();
  EXPECT_EQ(found.Text(), "<list/>");
  EXPECT_EQ(found.Progress(), 1.0f);

  // A file that does not exist still ends as done, with the failure flag set, so waiting code must
  // check Failed() and not only IsDone().
  const eng::Download missing = service.Start("file://" + (folder / "none.bytes").string());
  ASSERT_TRUE(Finish(service, missing));
  EXPECT_TRUE(missing.Failed());
  EXPECT_TRUE(missing.Bytes().empty());
  // Neither the finished nor the failed download may still count as active.
  EXPECT_EQ(service.Active(), 0);
}

TEST(DownloadService, ShippedSettingsRefusePlainHttpAndOtherSchemes) {
  LoopbackServer server;
  server.Put("a.bytes", {"body"});
  eng::DownloadService service;  // https and file only
  for (const std::string& url : {server.Url("a.bytes"), std::string("ftp://127.0.0.1/a"),
                                 std::string("gopher://127.0.0.1/")}) {
    const eng::Download download = service.Start(url);
    ASSERT_TRUE(Finish(service, download)) << url;
    EXPECT_TRUE(download.Failed()) << url;
  }
  // The refusal has to come before any request is sent: the server is up and has the file, yet it
  // saw no one ask for it.
  EXPECT_EQ(server.Requests("a.bytes"), 0);
}

TEST(DownloadService, HttpsVerifiesTheServersCertificateAndName) {
  const std::string certificate = std::string(NET_FIXTURES) + "/loopback-cert.pem";
  // Given a certificate and key, the server speaks https, which the default settings allow; only
  // the trust in the certificate differs between the two services.
  LoopbackServer server(certificate, std::string(NET_FIXTURES) + "/loopback-key.pem");
  server.Put("a.bytes", {"trusted body"});
  eng::DownloadService systemTrust;  // the shipped settings: the system's authorities only
  eng::DownloadSettings pinned;
  // The server's own certificate is named as the authority, so the chain check passes and the name
  // check can be tried by itself.
  pinned.caFile = certificate;
  eng::DownloadService trusting(pinned);
  struct Case {
    const char* what;
    eng::DownloadService* via;
    std::string url;
    bool ok;
  };
  // The last two cases share one service and one server. Only the host in the address changes, so
  // the third fails on the name although the certificate is trusted.
  const Case cases[] = {
      {"a certificate no known authority signed", &systemTrust, server.Url("a.bytes"), false},
      {"a trusted certificate for this address", &trusting, server.Url("a.bytes"), true},
      {"a trusted certificate for another name", &trusting, server.Url("a.bytes", "localhost"),
       false},
  };
  for (const Case& k : cases) {
    const eng::Download download = k.via->Start(k.url);
    ASSERT_TRUE(Finish(*k.via, download)) << k.what;
    EXPECT_EQ(download.Failed(), !k.ok) << k.what << ": " << download.Error();
    // A refused connection must also deliver no text, so the body cannot leak out beside the
    // error.
    EXPECT_EQ(download.Text(), k.ok ? "trusted body" : "") << k.what;
  }
}

TEST(DownloadService, LoopbackTransfersAndTheirFailures) {
  LoopbackServer server;
  server.Put("ok.bytes", {std::string(100000, 'z')});
  server.Put("broken.bytes", {"never", 1});
  server.Put("cut.bytes", {std::string(200000, 'c'), 0, 1});
  server.Put("big.bytes", {std::string(5000, 'b')});
  eng::DownloadSettings settings = LoopbackSettings();
  // Below the 5000 bytes of big.bytes. The limit applies to this service alone; the other one must
  // take the 100000 bytes of ok.bytes.
  settings.maxBytes = 4096;
  eng::DownloadService small(settings);
  eng::DownloadService service(LoopbackSettings());

  const eng::Download ok = service.Start(server.Url("ok.bytes"));
  ASSERT_TRUE(Finish(service, ok));
  EXPECT_FALSE(ok.Failed()) << ok.Error();
  EXPECT_EQ(ok.Bytes().size(), 100000u);

  struct Case {
    const char* what;
    eng::DownloadService* via;
    std::string path;
  };
  const Case failures[] = {
      {"not found", &service, "missing.bytes"},
      {"server error", &service, "broken.bytes"},
      {"connection closed half-way", &service, "cut.bytes"},
      {"over the size limit", &small, "big.bytes"},
  };
  // Each kind of failure must look the same to a caller: done, failed, with a message and no
  // bytes. That includes the transfer cut off after part of its body had been sent.
  for (const Case& k : failures) {
    const eng::Download download = k.via->Start(server.Url(k.path));
    ASSERT_TRUE(Finish(*k.via, download)) << k.what;
    EXPECT_TRUE(download.Failed()) << k.what;
    EXPECT_FALSE(download.Error().empty()) << k.what;
    EXPECT_TRUE(download.Bytes().empty()) << k.what << ": a failed body is not kept";
  }
}

TEST(DownloadService, InstalledServiceMovesOnWithTheFrames) {
  eng::test::TempDir folder;
  const auto file = folder.Write("x.bytes", "frame");
  eng::World world;
  eng::DownloadService& service = eng::DownloadService::Install(world, LoopbackSettings());
  // A second install returns the service already there, so callers can share it without knowing
  // who came first.
  EXPECT_EQ(&eng::DownloadService::Install(world), &service) << "one service per world";
  const eng::Download download = service.Start("file://" + file.string());
  // Start only begins the transfer; even a local file must wait for a frame to be read.
  EXPECT_FALSE(download.IsDone()) << "nothing happens outside the frame";
  // At most 100 frames are run. If the download is still not done by then, the text check below
  // fails, so the test cannot hang.
  for (int i = 0; i < 100 && !download.IsDone(); ++i) world.RunFrame({});
  EXPECT_EQ(download.Text(), "frame");
}

}  // namespace
