// Runs every errand over and over, each time with another damage to its reply. Ordinarily a sample of the
// damaged members is tried; PELMORA_FULL_SWEEP=1 in the environment tries them all, which takes longer than
// ctest allows:  PELMORA_FULL_SWEEP=1 build/sanitize/bin/pelmora-tests --gtest_filter='*HostileReplies*'
#include <rapidjson/pointer.h>

#include <cstdlib>
#include <mutex>
#include <span>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"
#include "pages/shop/ShopingCarLayer.h"
#include "store/PlaceDataManager.h"
#include "tests/abuse/Damage.h"
#include "tests/abuse/Errands.h"
#include "tests/abuse/ImpatientNetwork.h"
#include "tests/pages/ShoppingTest.h"
#include "tools/driver/monkey/BlankBrowser.h"
#include "tools/driver/monkey/Invariants.h"

namespace abuse {

void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }

namespace {

// It shares no factor with the number of substitutes for a member, so that all of them get their turn.
constexpr std::size_t kSampleStride = 13;
// Longer than any page waits before it acts on a reply.
constexpr float kStepSeconds = 0.15f;
constexpr int kDeepestPage = 8;

// Gives each request the reply that it got the first time, so that an order can be deleted again and again.
class Saboteur {
 public:
  explicit Saboteur(demo::DemoShop& shop) : shop_(shop) {
    shop.setHook(std::bind_front(&Saboteur::intercept, this));
  }
  ~Saboteur() { shop_.setHook({}); }

  // Without a substitute, the next reply to the action is only noted.
  void await(const std::string& action, std::optional<demo::Reply> substitute) {
    const std::lock_guard lock(mutex_);
    action_ = action;
    substitute_ = std::move(substitute);
    real_.reset();
  }
  // What the shop meant to answer; nothing while the awaited request has not come.
  std::optional<demo::Reply> realReply() {
    const std::lock_guard lock(mutex_);
    return real_;
  }

 private:
  void intercept(const demo::Request& request, demo::Reply& reply) {
    const std::lock_guard lock(mutex_);
    reply = firstReplies_.try_emplace(request.target + request.body, reply).first->second;
    if (real_ || request.action != action_) return;
    real_ = reply;
    if (substitute_) reply = *substitute_;
  }

  demo::DemoShop& shop_;
  std::mutex mutex_;
  std::map<std::string, demo::Reply> firstReplies_;
  std::string action_;
  std::optional<demo::Reply> substitute_;
  std::optional<demo::Reply> real_;
};

bool isAcceptance(const demo::Reply& reply) {
  rapidjson::Document json;
  if (reply.delivery != demo::Delivery::Whole || json.Parse(reply.body.c_str()).HasParseError()) return false;
  return std::ranges::all_of(std::array{"/state", "/data/state"}, [&](const char* path) {
    const rapidjson::Value* state = rapidjson::Pointer(path).Get(json);
    return state && state->IsTrue();
  });
}

class HostileReplies : public ShoppingTest, public testing::WithParamInterface<Errand> {
 protected:
  // With the shop's own reply, in which every step must work.
  void rehearse() {
    startOver();
    send(std::nullopt);
    real = saboteur.realReply();
    ASSERT_TRUE(real) << "the steps sent no " << errand.action;
    ASSERT_THAT(real->body, testing::Not(testing::HasSubstr(R"("state":false)")));
    take(errand.afterwards);
    realPayments = hostCalls("PayOrder");
    leave();
  }

  void suffer(const Damage& damage) {
    startOver();
    const std::string filledBasket = basket().getSubOrder();
    send(damage.reply);
    // A request may time out before a busy shop has even read it.
    waitUntil([this] { return saboteur.realReply().has_value(); });
    shop.release(errand.action);
    runtime().screen();
    const bool isOrdered = errand.name.starts_with("Order") && isAcceptance(damage.reply);
    EXPECT_EQ(basket().getSubOrder(), isOrdered ? "[]" : filledBasket);
    useWhatIsThere();
    for (const Arguments& payment : hostCalls("PayOrder")) checkPayment(payment, damage);
    leave();
  }

  const Errand& errand = GetParam();
  std::optional<demo::Reply> real;

 private:
  void startOver() {
    XMain::getInstance()->setLoginInfo(demo::kCustomerPhone, demo::kCustomerPassword);
    XMain::getInstance()->setUserInfo(profile);
    XMain::getInstance()->setUserIDInfo(identity);
    addresses().setAddressList({home});
    PlaceDataManager& place = *PlaceDataManager::getIntanse();
    place.place = {"", "1"};
    place.option = {};
    place.city = place.circle = "";
    basket().clearOrder();
    basket().addOrder(apples(2));
    basket().addOrder(bananas(1));
    forgetHostCalls();
  }

  void send(const std::optional<demo::Reply>& substitute) {
    const std::span steps(errand.steps);
    take(steps.first(steps.size() - 1));
    saboteur.await(errand.action, substitute);
    if (substitute && substitute->delivery == demo::Delivery::Held) network.giveUpSoonOnNext(errand.action);
    take(steps.last(1));
  }

  void take(std::span<const Step> steps) {
    for (const Step& step : steps) {
      step(*this);
      pause();
    }
  }

  // Settling would also paint, which is most of the cost.
  void pause() {
    runClock(kStepSeconds);
    driver::checkInvariants(/*fingerIsDown=*/false);
  }

  void useWhatIsThere() {
    for (const Step& step : errand.afterwards) {
      try {
        step(*this);
      } catch (const driver::Failure&) {
        break;
      }
      pause();
    }
    runtime().screen();
  }

  void checkPayment(const Arguments& payment, const Damage& damage) const {
    enum { kAmount = 2, kTradeNumber = 3 };
    ASSERT_FALSE(realPayments.empty());
    EXPECT_NE(payment[kTradeNumber], "cart-");
    if (damage.isCredible) {
      EXPECT_THAT(payment[kAmount], testing::MatchesRegex(R"([1-9][0-9]{0,11}\.[0-9]{2})"));
    } else {
      EXPECT_EQ(payment[kAmount], realPayments.front()[kAmount]);
    }
  }

  // The back key must lead home, and a tap must work there.
  void leave() {
    for (int presses = 0; presses < kDeepestPage && !front<HomePage>(); ++presses) {
      backWithoutSettling();
      pause();
    }
    ASSERT_TRUE(front<HomePage>());
    tapWithoutSettling(pictures::kTabBasket);
    ASSERT_TRUE(front<ShopingCarLayer>());
    navigation::goHome();
    pause();
  }

  void SetUp() override {
    launch();
    signIn();
    profile = XMain::getInstance()->getUserInfo();
    identity = XMain::getInstance()->getUserIDInfo();
  }

  driver::BlankBrowser browser;
  ImpatientNetwork network;
  Saboteur saboteur{shop};
  UserInfo profile;
  UserIDInfo identity;
  std::vector<Arguments> realPayments;
};

TEST_P(HostileReplies, LeaveThePageUsableAndTheBasketWhole) {
  ASSERT_NO_FATAL_FAILURE(rehearse());
  const std::size_t stride = std::getenv("PELMORA_FULL_SWEEP") ? 1 : kSampleStride;
  for (const auto& damages : {brokenTransfers(*real), brokenMembers(*real, stride)}) {
    for (const Damage& damage : damages) {
      // Printed, because a crash would take a trace with it.
      std::cout << damage.name << std::endl;
      ASSERT_NO_FATAL_FAILURE(suffer(damage));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, HostileReplies, testing::ValuesIn(errands()), testing::PrintToStringParamName());

}  // namespace
}  // namespace abuse
