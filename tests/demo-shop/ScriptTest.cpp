/*
 * Sends the demo shop the requests of the app over HTTP and checks its answers. A request names a
 * module and an action, and values are read from the JSON reply by their path. The tests build on
 * what the shop remembers: a registration, order or address left by one request is what the next
 * one meets. The fixture logs the demo customer in first and keeps both of the customer's ids,
 * since ordering needs wechaId while lists are asked for by uid.
 */
#include "tests/demo-shop/ShopTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr auto kNewPhone = "13712345678";
// Two lots of apples at 12.80, with a price that the shop must not believe.
constexpr auto kApples = R"([{"catid":101,"count":2,"price":0.01},{"catid":102,"count":0,"price":1.0}])";

// Wraps the longer forms, so that a test names only the values it varies.
class DemoShopScript : public ShopTest {
 protected:
  // Takes everything from the first digit to the end as the code, so the message must end with it
  // and hold no earlier digit. A message without digits makes substr() throw.
  std::string smsCode(const std::string& phone) {
    const std::string message = post("m=Index&a=sendsms", {{"tel", phone}}).text("/message");
    return message.substr(message.find_first_of("0123456789"));
  }

  // The password has an ampersand and a space, so it arrives whole only if the form is encoded
  // properly. An empty platform means a registration by phone, which needs the code.
  Answer signUp(const std::string& name, const std::string& code, const std::string& platform = "") {
    return post("m=Login&a=checkreg", {{"username", name},
                                       {"password", "p&ss 1"},
                                       {"repassword", "p&ss 1"},
                                       {"autocode", code},
                                       {"thirdlogin", platform}});
  }

  // The customer here is the wecha_id, although the parameter is called uid. Payment type 3 takes
  // the money from the balance, and 1 leaves the order to be paid online.
  Answer order(const std::string& customer, const std::string& payType, const std::string& basket = kApples) {
    return post("m=Product&a=orderCart&uid=" + customer, {{"submit_order", basket},
                                                          {"address", "桂花路18号"},
                                                          {"truename", "小满"},
                                                          {"tel", kNewPhone},
                                                          {"zfway", payType},
                                                          {"pupoint", "11"}});
  }

  // The reverse of order(): the parameter is called wecha_id, but the tests pass the uid.
  Answer orders(const std::string& customer, int status) {
    return get("m=Product&a=my&wecha_id=" + customer + "&handled=" + std::to_string(status));
  }

  const std::string uid = logIn().text("/uid");
  const std::string wechaId = logIn().text("/wecha_id");
};

TEST_F(DemoShopScript, ACustomerGoesFromRegistrationToARefund) {
  const std::string code = smsCode(kNewPhone);
  EXPECT_EQ(signUp(kNewPhone, "000000").refusal(), "验证码错误");
  // The wrong attempt before did not use up the code.
  ASSERT_TRUE(signUp(kNewPhone, code).granted());
  EXPECT_EQ(signUp(kNewPhone, code).refusal(), "该手机号已注册");
  EXPECT_EQ(logIn(kNewPhone, "wrong").refusal(), "用户名或密码错误");
  const Answer me = logIn(kNewPhone, "p&ss 1");

  const std::string orderId = order(me.text("/wecha_id"), "3").text("/cid");
  // Two at 12.80 cost 25.60, more than the 24.40 that the first order left. The refused order
  // takes nothing from the balance. With the basket's own price of 0.01 both orders would have
  // gone through.
  EXPECT_EQ(order(me.text("/wecha_id"), "3").refusal(), "余额不足");
  EXPECT_EQ(logIn(kNewPhone, "p&ss 1").text("/money"), "24.40");

  const httplib::Params line{{"uid", me.text("/uid")}, {"id", orderId}, {"pids", "101"}};
  // Asks the shop anew at each call, so it sees the effect of the request just before.
  const auto lineStatus = [&] { return orders(me.text("/uid"), 1).json("/orders/0/pros/0/status"); };
  EXPECT_TRUE(post("m=Users&a=refund", line).granted());
  // A line already waiting for its refund cannot be handed in again. Cancelling puts its status
  // back from 1 to 0.
  EXPECT_FALSE(post("m=Users&a=refund", line).granted());
  EXPECT_EQ(lineStatus(), "1");
  EXPECT_TRUE(post("m=Users&a=cancel", line).granted());
  EXPECT_EQ(lineStatus(), "0");
}

TEST_F(DemoShopScript, AnOrderToBePaidOnlineStaysUnpaidAndCanBeDeleted) {
  // Ordering with the uid counts as not being logged in.
  EXPECT_EQ(order(uid, "1").json("/login_state"), "0");
  const Answer placed = order(wechaId, "1");
  EXPECT_EQ(placed.json("/carts/0/count"), "2");
  // The price comes from the catalogue, not from the 0.01 in the basket.
  EXPECT_EQ(placed.json("/carts/0/price"), "12.8");
  // The second entry of the basket has a count of 0 and so leaves no line in the order.
  EXPECT_EQ(placed.json("/carts/1"), "");

  const Answer unpaid = orders(uid, 0);
  // The new order comes before 80004, which the demo customer has from the start.
  ASSERT_THAT(unpaid.column("/orders", "id"), ElementsAre(placed.text("/cid"), "80004"));
  EXPECT_EQ(unpaid.text("/orders/0/dining"), "1");
  // The order was sent with the number 11 and comes back with the name of the pick-up point.
  EXPECT_EQ(unpaid.text("/orders/0/pupoint"), "徐家汇店");

  const auto remove = [&](const std::string& id) {
    return get("m=Users&a=deleteOrder&wecha_id=" + uid + "&id=" + id).text("/metaTitle");
  };
  // The ids were read before the loop, so deleting does not disturb it.
  for (const std::string& id : unpaid.column("/orders", "id")) EXPECT_EQ(remove(id), "订单已删除");
  EXPECT_EQ(remove("80003"), "已支付的订单不能删除");
  // A list without orders is null, not an empty array.
  EXPECT_EQ(orders(uid, 0).json("/orders"), "null");
}

TEST_F(DemoShopScript, TheDemoCustomerHasAnOrderInEachStatus) {
  for (const int status : {0, 1, 2, 3}) {
    // Exactly one order for each status, and it must report the status that was asked for.
    EXPECT_THAT(orders(uid, status).column("/orders", "handled"), ElementsAre(std::to_string(status)));
  }
}

TEST_F(DemoShopScript, ASocialAccountRegistersBeforeEachLogin) {
  // The platform is put before the name, so OPENID from wx logs in as wxOPENID. No code is needed.
  ASSERT_TRUE(signUp("OPENID", "", "wx").granted());
  const Answer first = logIn("wxOPENID", "p&ss 1");
  EXPECT_TRUE(first.granted());
  // The app registers before every social login, so a repeat must be granted and must lead to the
  // same uid.
  EXPECT_TRUE(signUp("OPENID", "", "wx").granted());
  EXPECT_EQ(logIn("wxOPENID", "p&ss 1").text("/uid"), first.text("/uid"));
  // The same name from another platform is another account, and nobody has registered it.
  EXPECT_FALSE(logIn("qqOPENID", "p&ss 1").granted());
}

TEST_F(DemoShopScript, APasswordIsRecoveredAndChanged) {
  const httplib::Params recovery{
      {"tel", demo::kCustomerPhone}, {"autcode", smsCode(demo::kCustomerPhone)}, {"password", "111"}};
  EXPECT_TRUE(post("m=Users&a=getpwd", recovery).granted());
  // The code was used up by the first recovery, so the same form fails the second time.
  EXPECT_EQ(post("m=Users&a=getpwd", recovery).refusal(), "验证码错误");

  const httplib::Params change{
      {"uid", uid}, {"password", "111"}, {"newpassword", "222"}, {"renewpassword", "222"}};
  EXPECT_TRUE(post("m=Login&a=resetpwd", change).granted());
  // The password is 222 by now, so 111 no longer passes as the old one.
  EXPECT_EQ(post("m=Login&a=resetpwd", change).refusal(), "原密码错误");
  EXPECT_TRUE(logIn(demo::kCustomerPhone, "222").granted());
}

TEST_F(DemoShopScript, ALargeHeadPictureArrivesUnchangedAndLeavesTheProfileAlone) {
  std::string base64, bytes;
  // The four characters stand for the three bytes, so 80,000 characters become 60,000 bytes. A
  // plus that is not encoded in the form would arrive as a space and spoil the picture.
  for (int i = 0; i < 20'000; ++i) {
    base64 += "+/8A";
    // The length is given because the bytes include a zero, which would otherwise end the text.
    bytes.append("\xfb\xff\0", 3);
  }
  const Answer saved =
      post("m=Users&a=userinfo", {{"uid", uid}, {"truename", ""}, {"imageway", base64 + "QQ=="}});
  // "QQ==" adds the last byte, A. Comparing inside EXPECT_TRUE keeps a failure from printing both
  // pictures.
  EXPECT_TRUE(download(saved.text("/userinfo/headpic")) == bytes + "A");
  // The form sent an empty name, which leaves the old one in place.
  EXPECT_EQ(saved.text("/userinfo/truename"), "林小满");
}

TEST_F(DemoShopScript, OneAddressIsAlwaysTheDefault) {
  // Gives the default mark of each address in list order, so exactly one "1" is expected each
  // time.
  const auto defaults = [&] { return get("m=Users&a=my_address&uid=" + uid).column("/address", "remark"); };
  httplib::Params form{
      {"uid", uid}, {"address", "新街1号"}, {"consignee", "阿青"}, {"phone_mob", kNewPhone}, {"remark", "1"}};
  const std::string id = post("m=Users&a=add_address", form).json("/addr_id");
  // The new address comes last and takes the mark from the one that had it.
  EXPECT_THAT(defaults(), ElementsAre("0", "0", "1"));

  // With an id the same form changes address 301, the first in the list, instead of adding one. It
  // still asks for the mark.
  form.emplace("addr_id", "301");
  post("m=Users&a=add_address", form);
  EXPECT_THAT(defaults(), ElementsAre("1", "0", "0"));
  get("m=Users&a=del_address&id=301&uid=" + uid);
  // Deleting the default passes the mark on to a remaining address, here the last.
  EXPECT_THAT(defaults(), ElementsAre("0", "1"));
  EXPECT_TRUE(get("m=Users&a=del_address&id=" + id + "&uid=" + uid).granted());
}

TEST_F(DemoShopScript, FavouritesAreAddedByProductAndDeletedByTheirOwnIds) {
  get("m=Users&a=collection&id=101&uid=" + uid);
  EXPECT_EQ(get("m=Product&a=pro_info&id=101&uid=" + uid).json("/pro_info/iscollect"), "1");
  const std::string list = "m=Users&a=collectionlist&uid=" + uid;
  const auto ids = get(list).column("/collections", "id");
  ASSERT_THAT(ids, SizeIs(4));

  // 101 is the product's number, not the id of the favourite, so nothing is deleted.
  EXPECT_FALSE(post("m=Users&a=collectiondel", {{"uid", uid}, {"id[]", "101"}}).granted());
  // The key is repeated to delete several favourites in one request.
  post("m=Users&a=collectiondel", {{"uid", uid}, {"id[]", ids[1]}, {"id[]", ids[2]}});
  // Here cid is the product. The favourite just added stands first, and the two in the middle are
  // gone.
  EXPECT_THAT(get(list).column("/collections", "cid"), ElementsAre("101", "403"));
}

TEST_F(DemoShopScript, TheCatalogueComesInPagesOfTenAndEveryPictureExists) {
  // Returns the picture addresses of one page, which also serve to count its products.
  const auto page = [&](const std::string& category, int number) {
    return get("m=Product&a=cat_pros&catid=" + category + "&page=" + std::to_string(number))
        .column("/articles/res", "logourl");
  };
  std::vector urls = get("m=Product&a=activity_score").column("/activity_score", "default_image");
  urls.push_back(logIn().text("/headpic"));
  for (const std::string& category : get("m=Product&a=cats").column("/cats", "id")) {
    EXPECT_THAT(page(category, 1), SizeIs(10));
    // A full first page and an empty third one mean 10 to 20 products in each category.
    EXPECT_THAT(page(category, 3), IsEmpty());
    for (const int number : {1, 2}) std::ranges::copy(page(category, number), std::back_inserter(urls));
  }
  // A set drops repeated addresses, so this counts different pictures.
  EXPECT_GT(std::set(urls.begin(), urls.end()).size(), 60u);
  // A PNG file has these three letters after its first byte. The query must not keep the file from
  // being found.
  for (const std::string& url : urls) EXPECT_EQ(download(url + "?any=query").substr(1, 3), "PNG") << url;
  // A path that leads out of the pictures folder is not served.
  EXPECT_EQ(download(shop.origin() + "/pictures/../shop.json"), "failed");
}

TEST_F(DemoShopScript, EveryHotWordFindsAProductAndEveryAreaHasAPickUpPoint) {
  const auto words = get("m=Product&a=hotword").column("/hotword", "keyword");
  EXPECT_THAT(words, SizeIs(8));
  for (const std::string& word : words) {
    // A path that is not in the reply gives an empty text, so this asks for at least one product.
    EXPECT_NE(post("m=Product&a=search", {{"keyword", word}}).json("/products/0"), "") << word;
  }
  const Answer cities = get("m=Company&a=pickUpPoints");
  EXPECT_THAT(cities.column("/Address", "city"), ElementsAre("上海", "杭州"));
  // Index 1 is 杭州, the second city in the list above.
  EXPECT_THAT(cities.column("/Address/1/circle", "circle"), ElementsAre("西湖区", "滨江区"));
  EXPECT_THAT(
      post("m=Company&a=addr_info", {{"city", "杭州"}, {"circle", "西湖区"}}).column("/Address", "name"),
      ElementsAre("文三路店", "黄龙店"));
}

TEST_F(DemoShopScript, ServesArticlesAndWebPages) {
  for (const std::string category : {"1", "2", "72", "77", "78", "79"}) {
    EXPECT_THAT(get("m=Article&a=article&cid=" + category).text("/article/0/content"), HasSubstr("<h3>"));
  }
  EXPECT_EQ(get("m=Article&a=article&cid=81").text("/article/7/title"), "其他原因");
  EXPECT_THAT(download(shop.origin() + "/index.php?g=Hwap&m=Index&a=about"), StartsWith("<!DOCTYPE html>"));
  // The same action answers with a web page instead of JSON when thpp=web is added.
  EXPECT_THAT(get("m=Product&a=pro_info&id=101&thpp=web").body, HasSubstr("<h2>烟台红富士苹果</h2>"));
  // An unknown product gives an empty object, not a refusal.
  EXPECT_EQ(get("m=Product&a=pro_info&id=999").json("/pro_info"), "{}");
}

TEST_F(DemoShopScript, RefusesWhatItDoesNotUnderstand) {
  EXPECT_EQ(get("m=Product&a=nothing").refusal(), "未知的操作：Product/nothing");
  EXPECT_EQ(get("m=Product&a=cat_pros&page=1").refusal(), "缺少参数：catid");
  // No text, an object, a list of plain numbers and a catid given as text: all have the wrong form
  // and get the same message.
  for (const char* basket : {"", "{}", "[1]", R"([{"catid":"101","count":1}])"}) {
    EXPECT_EQ(order(wechaId, "0", basket).refusal(), "订单格式有误") << basket;
  }
  // With payment from the balance, a negative total would raise it instead of lowering it.
  EXPECT_EQ(order(wechaId, "3", R"([{"catid":101,"count":-1}])").refusal(), "商品数量有误");
  EXPECT_EQ(order(wechaId, "0", R"([{"catid":999,"count":1}])").refusal(), "此商品已下架");
}

}  // namespace
