/*
 * Talks to a demo shop over real connections and compares what the shop recorded, and what the
 * client got, with the mishaps queued beforehand. A mishap is queued for an action or path before
 * the request that is to meet it. Where requests must overlap, they run on threads of their own,
 * and the test waits for the shop's request log before it goes on. The lifetime tests build their
 * own shops, because they destroy one early or start a second on a taken port.
 */
#include <future>

#include "tests/demo-shop/ShopTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

constexpr auto kCats = "m=Product&a=cats";

void awaitRequests(const demo::DemoShop& shop, size_t count) {
  while (shop.requests().size() < count) std::this_thread::sleep_for(1ms);
}

class DemoShopServer : public ShopTest {
 protected:
  // The query is copied because the thread may outlive the caller's string. The future's
  // destructor waits for the reply, so a held request must be released before its future goes.
  std::future<Answer> getLater(const std::string& query) {
    return std::async(std::launch::async, [this, query] { return get(query); });
  }
};

TEST_F(DemoShopServer, KeepsRequestsRawAndDecoded) {
  client().Post("/index.php?m=Product&a=search", "keyword=%E8%8B%B9+a%26b&x=1=2&&keyword=last&bare",
                "application/x-www-form-urlencoded");
  get(kCats);

  ASSERT_EQ(shop.requests("search").size(), 1u);
  const demo::Request request = shop.requests().front();
  EXPECT_EQ(request.method + ' ' + request.target, "POST /index.php?m=Product&a=search");
  EXPECT_THAT(request.body, HasSubstr("%B9+a%26b"));
  // Only the first "=" splits a field, so "x=1=2" gives "1=2"; the empty field between "&&" is
  // left out.
  EXPECT_THAT(request.fields,
              ElementsAre(Pair("m", "Product"), Pair("a", "search"), Pair("keyword", "苹 a&b"),
                          Pair("x", "1=2"), Pair("keyword", "last"), Pair("bare", "")));
  EXPECT_EQ(request.field("keyword"), "last");
}

TEST_F(DemoShopServer, MishapsStrikeOneReplyEachInTurn) {
  shop.replaceNext("cats", "oops", 503);
  shop.dropNext("cats");
  shop.cutOffNext("cats");
  shop.delayNext("cats", 30ms);
  EXPECT_TRUE(get("m=Product&a=hotword").granted());

  const std::string target = std::string{"/index.php?"} + kCats;
  // Asked directly, since download() turns each status but 200 into "failed".
  const auto replaced = client().Get(target);
  EXPECT_EQ(replaced->status, 503);
  EXPECT_EQ(replaced->body, "oops");
  // The dropped reply comes first and brings no byte; the cut-off one brings some, then fails.
  for (const bool expectSomeBytes : {false, true}) {
    size_t received = 0;
    EXPECT_FALSE(client().Get(target, [&](const char*, size_t size) { return (received += size) > 0; }));
    EXPECT_EQ(received > 0, expectSomeBytes);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(get(kCats).granted());
  EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST_F(DemoShopServer, HeldRepliesWaitForTheirReleaseAndStallNoOther) {
  constexpr size_t kBurst = 50;
  std::vector<std::future<Answer>> held;
  for (size_t i = 0; i < kBurst; ++i) {
    shop.holdNext("cats");
    held.push_back(getLater(kCats));
  }
  awaitRequests(shop, kBurst);
  EXPECT_TRUE(get("m=Product&a=hotword").granted());
  for (auto& reply : held) EXPECT_EQ(reply.wait_for(0s), std::future_status::timeout);

  shop.holdNext("cats");
  shop.release("cats");
  for (auto& reply : held) EXPECT_TRUE(reply.get().granted());
  EXPECT_TRUE(get(kCats).granted()) << "a release also covers a request that is yet to come";
}

TEST_F(DemoShopServer, AHookSeesAndChangesEveryReply) {
  const std::string url = shop.serve("/note.txt", "mine");
  shop.setHook([&](const demo::Request& request, demo::Reply& reply) {
    // The request is logged before the hook runs, so the count appended is already 1.
    reply.body += request.action + std::to_string(shop.requests().size());
  });
  EXPECT_EQ(download(url), "mine/note.txt1");
  shop.setHook({});
  EXPECT_EQ(download(url), "mine");
}

TEST(DemoShopLifetime, StopsWithRepliesUnderWayAndAnIdleConnection) {
  std::optional<demo::DemoShop> shop{std::in_place};
  const int port = shop->port();
  const int idle = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(idle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  shop->holdNext("/slow");
  shop->delayNext("/slow", 1h);
  const auto ask = [port] { return bool{httplib::Client{"127.0.0.1", port}.Get("/slow")}; };
  auto held = std::async(std::launch::async, ask);
  // Either thread may meet the hold and the other the delay, so both must fail alike.
  auto delayed = std::async(std::launch::async, ask);
  awaitRequests(*shop, 2);

  shop.reset();
  EXPECT_FALSE(held.get());
  EXPECT_FALSE(delayed.get());
  close(idle);
}

TEST(DemoShopLifetime, SaysSoWhenItsPortIsInUse) {
  const demo::DemoShop first;
  EXPECT_THAT([&] { demo::DemoShop{first.port()}; },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::to_string(first.port()))));
}

}  // namespace
