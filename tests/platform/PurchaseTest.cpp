// Purchases: asked for only when the host can take them, granted only against a pending
// request, once; the screens' callbacks first, then the model's own grant for products no screen
// of their kind took. Off the phone nothing is granted unless the debug instant grant is on.
#include "platform/bridge/BrumblePlatform.h"
#include "platform/messages/VantorHandler.h"
#include "tests/platform/PlatformTest.h"

namespace qJ::test {
namespace {

using BP = BrumblePlatform;
using vq::SDK::HostArg;
using vq::SDK::HostCall;

// A RecordingModel takes the place of the saved model, so the tests read what the platform asked
// of it, and in which order, instead of amounts of gold or cash. Requests are counted per product
// in its pending map, which some tests fill directly to skip the asking.
class PurchaseTest : public PlatformTest {
 protected:
  PurchaseTest() { InstallModel(); }
  void Reported(int id) {
    host->Deliver(VantorHandler::kObjectName, "PurchaseSuccess", std::to_string(id));
    Step();
  }
};

// Fails means the question itself goes wrong on the host. It is expected to end like No, with a
// toast and no request.
enum class PurchaseOn { Yes, No, Fails };

struct RequestCase {
  const char* what;
  bool phone;
  PurchaseOn purchaseOn;
  bool instantGrant;                // the debug switch
  std::vector<std::string> calls;   // host methods called
  bool recorded;                    // a pending request was recorded
  bool reportedNextFrame;           // a "PurchaseSuccess" arrives by itself
};

TEST_F(PurchaseTest, ARequestGoesOutOnlyWhenTheHostCanTakeIt) {
  const RequestCase cases[] = {
      {"phone, purchasing on", true, PurchaseOn::Yes, false, {"isPurchaseOn", "purchase"}, true, false},
      {"phone, purchasing off", true, PurchaseOn::No, false, {"isPurchaseOn", "showToast"}, false, false},
      {"phone, question fails", true, PurchaseOn::Fails, false, {"isPurchaseOn", "showToast"}, false, false},
      {"phone, debug switch has no say", true, PurchaseOn::No, true, {"isPurchaseOn", "showToast"}, false, false},
      {"desktop", false, PurchaseOn::Yes, false, {}, false, false},
      {"desktop, debug instant grant", false, PurchaseOn::Yes, true, {}, true, true},
  };
  for (const RequestCase& c : cases) {
    // A fresh host starts with no recorded calls and no scripted answers, so a row sees only its
    // own.
    host = std::make_shared<vq::SDK::TestHost>();
    host->android = c.phone;
    if (c.purchaseOn == PurchaseOn::Fails) host->Fail("isPurchaseOn");
    else host->Answer("isPurchaseOn", c.purchaseOn == PurchaseOn::Yes);
    PlatformSession::Install(world, host);
    // The model keeps a plain pointer and reads the host's call count whenever it notes something,
    // so it has to follow the replaced host.
    model->host = host.get();
    // The switch belongs to the session, so it is set only after Install.
    Session().instantPurchaseOffAndroid = c.instantGrant;
    model->pending.clear();
    model->calls.clear();
    BP::Purchase(5);
    EXPECT_EQ(host->MethodNames(), c.calls) << c.what;
    EXPECT_EQ(model->pending[5], c.recorded ? 1 : 0) << c.what;
    if (c.phone && c.recorded) {
      EXPECT_EQ(host->CallsOf("purchase").at(0).args, std::vector<HostArg>{5}) << c.what;
    }
    if (c.phone && !c.recorded) {
      EXPECT_EQ(host->CallsOf("showToast").at(0).args, std::vector<HostArg>{std::string(BP::kPurchaseOffToast)}) << c.what;
    }
    // A recorded request leaves one note, "request 5". A second one would be a grant made before
    // the purchase call returned.
    EXPECT_TRUE(model->calls.size() <= 1u) << "nothing granted inside the request: " << c.what;
    Step();
    const std::vector<std::string> whats = model->Whats();
    // The emptiness check guards back(), since refused rows leave no notes at all.
    EXPECT_EQ(!whats.empty() && whats.back() == "grant 5 free", c.reportedNextFrame) << c.what;
  }
  // The last row turned the switch on, so a new session is built to show the default.
  EXPECT_FALSE(PlatformSession(world, nullptr).instantPurchaseOffAndroid) << "the instant grant starts off";
}

TEST_F(PurchaseTest, AReportIsGrantedOnlyAgainstAPendingRequestAndOnlyOnce) {
  UsePhone();
  host->Answer("isPurchaseOn", true);
  Reported(3);
  EXPECT_TRUE(model->Whats().empty()) << "never asked for";
  BP::Purchase(3);
  Reported(3);
  Reported(3);
  // The request raised the count to 1 and the second report took it back to 0, so the third finds
  // nothing pending.
  EXPECT_EQ(model->Whats(), (std::vector<std::string>{"request 3", "grant 3 free"}));
}

TEST_F(PurchaseTest, TheScreensHearEveryPurchaseFirstAndTheModelGrantsWhatNoScreenOfItsKindTook) {
  UsePhone();
  eng::SceneObject& shop = world.CreateObject("currencyspanel");
  VantorHandler& handler = VantorHandler::Instance();
  std::vector<std::string> heard;
  handler.onGoldSuccess.Assign(&shop, [&](int id) { heard.push_back("gold " + std::to_string(id)); });
  handler.onCashSuccess.Assign(&shop, [&](int id) { heard.push_back("cash " + std::to_string(id)); });
  struct Case {
    int id;
    std::string grant;  // what the model was asked, empty for nothing
  };
  // The ids sit at the edges: 0 and 5 for gold, 6 and 11 for cash. Products 12 and 13 belong to
  // neither screen and are granted as free, while 14 and -1 are no products and must not reach
  // GrantPurchase.
  const Case cases[] = {
      {0, "grant 0 taken"}, {5, "grant 5 taken"}, {6, "grant 6 taken"}, {11, "grant 11 taken"},
      {12, "grant 12 free"}, {13, "grant 13 free"}, {14, ""}, {-1, ""},
  };
  for (const Case& c : cases) {
    heard.clear();
    model->calls.clear();
    // Set by hand instead of through Purchase, so no "request" note gets in among the expected
    // calls.
    model->pending[c.id] = 1;
    Reported(c.id);
    const std::string id = std::to_string(c.id);
    EXPECT_EQ(heard, (std::vector<std::string>{"gold " + id, "cash " + id})) << c.id;
    EXPECT_EQ(model->Whats(), c.grant.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.grant}) << c.id;
  }
  // A shop that has gone takes nothing any more.
  world.Destroy(&shop);
  Step();
  model->calls.clear();
  model->pending[4] = 1;
  Reported(4);
  EXPECT_EQ(model->Whats(), std::vector<std::string>{"grant 4 free"});
}

TEST_F(PurchaseTest, AReportThatNamesNoProductChangesNothing) {
  UsePhone();
  model->pending[3] = 1;
  // "3.0" begins with the id that is pending, so a parser that stopped at the dot would grant it.
  // The last text is too large for a 32-bit int.
  for (const char* bad : {"", "three", "3.0", "99999999999"}) {
    errors.clear();
    host->Deliver(VantorHandler::kObjectName, "PurchaseSuccess", bad);
    Step();
    EXPECT_TRUE(LoggedError("is not a product id")) << "'" << bad << "'";
  }
  EXPECT_EQ(model->pending[3], 1);
  EXPECT_TRUE(model->calls.empty());
}

}  // namespace
}  // namespace qJ::test
