/*
 * Checks what the request builders of XHttp put on the wire. SetUp fills the app's state with
 * values that need encoding, and a table then pairs calls with the query, body and tag they must
 * produce. expectWireForm() sends one row, waits for its reply event and compares the newest
 * request in the shop's log with the row. The rows share one launch, so they depend on that state
 * staying as SetUp left it.
 */
#include <optional>

#include "app/Settings.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "platform/engine/Http.h"
#include "store/AddressDataManager.h"
#include "store/ShoppingDataManager.h"
#include "tests/support/SceneTest.h"

namespace {

// One call and what the server must receive for it. The query is appended to the script as it
// stands, and the script already ends in "&", so a query that begins with "&" expects two of them
// in a row.
struct WireForm {
  std::function<std::string()> send;
  std::string tag;
  std::string query;
  std::optional<std::string> body;           // Only a POST has one.
  std::string script = "/index.php?g=App&";  // The shop's, unless the article server is asked.
};

// Every value holds a character that would cut it short or change it, were it not encoded exactly once.
const std::string A = "a&";
// A bare + in form data is read as a space, so it has to travel as %2B.
const std::string B = "b+";
// Encoded once this is c%25; a second pass would make it c%2525.
const std::string C = "c%";
const std::string D = "d#";
const std::string E = "e=";
// The space becomes + and the Chinese character its three UTF-8 bytes, which gives f+%E8%8F%9C.
const std::string F = "f 菜";
const std::string T = "tag";

class Requests : public SceneTest {
 protected:
  // The files are written before launch() so that the app finds them when it starts; the account,
  // addresses and basket are set on the running app.
  void SetUp() override {
    writeData("login.txt", R"({"Version":"1&2"})");
    writeData("place.txt", R"({"id":"s&","city":"北京","circle":"x y","option_id":"p&"})");
    // These two bytes are +/8= in Base64, which holds the three characters of that alphabet that a
    // form must escape: %2B%2F8%3D.
    writeData("head.png", "\xFB\xFF");
    launch();
    // The two ids differ so that a row shows which one a builder takes. Both overloads of
    // removeOrder send a wecha_id, but the one with a text id sends u& and the one with a number
    // sends w&.
    XMain::getInstance()->setUserIDInfo({"u&", "w&"});
    XMain::getInstance()->latitude = 39.5;
    // The address marked true stands between two others, so a builder that simply took the first
    // or the last would send "other".
    AddressDataManager::getIntanse()->setAddressList(
        {{"1", "other"}, {"2", "door&", "name&", "phone&", "", true}, {"3", "other"}});
    // The order's JSON turns the text "7" into the number 7 and the price 5 into 5.0, as the
    // addOrder row expects.
    ShoppingDataManager::getIntanse()->addOrder({.id = "7", .count = 2, .price = 5, .descirble = "&"});
  }

  void expectWireForm(const WireForm& form) {
    SCOPED_TRACE(form.query + " " + form.body.value_or(""));
    const std::size_t before = shop.requests().size();
    const std::string url = form.send();
    std::vector<std::string> tags;
    engine::EventListener replies;
    // The event is named after the URL that send() returns, so listening cannot start earlier.
    // This relies on replies being announced no sooner than waitUntil() runs.
    replies.listen(XHttp::replyEvent(url), [&](const auto* reply) { tags.push_back(reply->request.tag); });
    waitUntil([&] { return !tags.empty(); });

    // Stops this row when nothing was sent; back() would otherwise give the request of an earlier
    // row, or read an empty list.
    ASSERT_EQ(shop.requests().size(), before + 1);
    const demo::Request received = shop.requests().back();
    // Cut off before the script, because a row may name another script than the one in the shop's
    // base URL.
    const std::string origin = shop.baseUrl().substr(0, shop.baseUrl().find("/index.php"));
    // After the # comes a part that is not fixed here. A fragment stays with the client, so the
    // target that the server received ends before it.
    EXPECT_THAT(url, testing::StartsWith(origin + form.script + form.query + "#"));
    EXPECT_EQ(received.target, form.script + form.query);
    EXPECT_EQ(received.method, form.body ? "POST" : "GET");
    EXPECT_EQ(received.body, form.body.value_or(""));
    // Comparing the whole list also fails when the reply is announced twice.
    EXPECT_EQ(tags, std::vector{form.tag});
  }

  XHttp& http = *XHttp::getInstance();
};

TEST_F(Requests, EveryBuilderSendsItsWireForm) {
  // Builds the row for one changed field. Kind and value are captured by copy because the row is
  // sent long after this lambda has returned.
  const auto changeField = [&](UserInfoField kind, std::string value, const std::string& fields) {
    return WireForm{[this, kind, value] { return http.changeUserInfo(kind, value, T); }, T,
                    "m=Users&a=userinfo", "uid=u%26" + fields};
  };
  // An account of another service is registered with one password from the settings, sent twice.
  // It is put into the expected body as it is, so it must not hold characters that need encoding.
  const auto socialAccount = [&](LoginType type, const std::string& word) {
    const std::string password = settings::thirdLoginPassword;
    return WireForm{[this, type] { return http.registe(A, type, T); }, T, "m=Login&a=checkreg",
                    "username=a%26&password=" + password + "&repassword=" + password +
                        "&autocode=&is_store=0&area_id=&qrcode=&thirdlogin=" + word};
  };
  // The end that both addOrder rows share: contact details from the default address, p& from
  // place.txt and a& from the call.
  const std::string delivery =
      "&address=door%26&truename=name%26&tel=phone%26&zfway=3&pupoint=p%26&beizhu=a%26&dining=3";

  const WireForm forms[] = {
      {[&] { return http.getCats(T); }, T, "m=Product&a=cats"},
      {[&] { return http.getGoodsList(A, T, 3); }, T,
       "m=Product&a=cat_pros&catid=a%26&storeid=s%26&dining=0&page=3"},
      {[&] { return http.getProductInfo(D, T); }, T, "m=Product&a=pro_info&id=d%23&uid=u%26"},
      {[&] { return http.getHotWord(T); }, T, "m=Product&a=hotword"},
      {[&] { return http.search(F, T); }, T, "m=Product&a=search", "keyword=f+%E8%8F%9C"},
      {[&] { return http.getActivity(T); }, T, "m=Product&a=activity_score&page=1&storeid=s%26"},
      {[&] { return http.getWebInfo(A, T); }, T, "m=Article&a=article&count=&page=&cment=&cid=a%26"},
      {[&] { return http.getArticle(A, T); }, T, "m=Article&a=article&cid=a%26&count=1", std::nullopt,
       "/index.php?g=Happ&"},
      {[&] { return http.checkVersion(); }, "", "m=Happ&a=version&st=cc&version=1%262"},
      {[&] { return http.getUserOption(T); }, T, "m=Company&a=pickUpPoints"},
      {[&] { return http.getAllOption(T); }, T, "m=Company&a=addr_info&city=%E5%8C%97%E4%BA%AC&circle=x+y"},
      {[&] { return http.getCompany(); }, "", "m=Company&a=company_lists"},
      {[&] { return http.getHomePage(T); }, T, "m=Product&a=pindex"},
      {[&] { return http.getCommpanyListPage(A, B, T); }, T,
       "m=Product&a=store&classid=b%2B&classid1=a%26&mark=1&latitude=39.500000&longitude=0.000000"},
      {[&] { return http.getDiscountListPage(A, B, T); }, T,
       "m=Product&a=store&classid=b%2B&classid1=a%26&mark=2&latitude=39.500000&longitude=0.000000"},

      {[&] { return http.addOrder("3", A); }, "", "m=Product&a=orderCart&uid=w%26",
       "submit_order=%5B%7B%22catid%22%3A7%2C%22count%22%3A2%2C%22price%22%3A5.0%2C"
       "%22descirble%22%3A%22%26%22%2C%22spec_id%22%3A2%7D%5D" +
           delivery},
      {[&] { return http.addOrder("3", A, "[]"); }, "", "m=Product&a=orderCart&uid=w%26",
       "submit_order=%5B%5D" + delivery},
      {[&] { return http.getMyOrder(A, T); }, T, "m=Product&a=my&dining=&page=1&wecha_id=u%26&handled=a%26"},
      {[&] { return http.removeOrder(A, T); }, T, "m=Users&a=deleteOrder&id=a%26&wecha_id=u%26"},
      {[&] { return http.removeOrder(12); }, "", "&m=Users&a=deleteOrder&id=12&wecha_id=w%26"},
      {[&] { return http.removePayOrder(A, B, C, T); }, T, "m=Users&a=refund",
       "id=a%26&pids=b%2B&beizhu=c%25&uid=u%26"},
      {[&] { return http.removeCancelOrder(A, B, T); }, T, "m=Users&a=cancel", "id=a%26&pids=b%2B&uid=u%26"},
      {[&] { return http.addPingLun(A, B, T); }, T, "m=Index&a=comment",
       "uid=u%26&pid=a%26&content=b%2B&comment_type=cancel&star=5&token="},
      {[&] { return http.changeOrderType(A, B, T); }, T, "m=Users&a=suer_cart&uid=u%26&id=a%26&handled=3"},

      {[&] { return http.UserLogin(A, B); }, "", "m=Login&a=checklogin",
       "username=a%26&password=b%2B&viptime=&onepoint=1"},
      {[&] { return http.getCheck(B, T); }, T, "m=Index&a=sendsms", "tel=b%2B"},
      {[&] { return http.registe(A, B, C, T); }, T, "m=Login&a=checkreg",
       "username=a%26&password=b%2B&repassword=b%2B&autocode=c%25&is_store=&thirdlogin=&qrcode=&area_id=&"
       "lid="},
      socialAccount(LoginType::PasswordLogin, ""),
      socialAccount(LoginType::Sina, "sina"),
      socialAccount(LoginType::QQ, "qq"),
      socialAccount(LoginType::WeiXin, "wx"),
      socialAccount(LoginType::Weibo, "weibo"),
      {[&] { return http.forgetPassword(A, B, C, T); }, T, "m=Users&a=getpwd",
       "tel=a%26&autcode=b%2B&password=c%25"},
      {[&] { return http.changePassword(A, B); }, "", "m=Login&a=resetpwd",
       "uid=u%26&password=a%26&newpassword=b%2B&renewpassword=b%2B&tel=&autcode="},

      changeField(UserInfoField::HeadPicture, dataFolder / "head.png",
                  "&sex=&truename=&tel=&address=&qq=&email=&imageway=%2B%2F8%3D&thumb=0&isarray=0"),
      changeField(UserInfoField::HeadPicture, "missing.png",
                  "&sex=&truename=&tel=&address=&qq=&email=&imageway=&thumb=0&isarray=0"),
      changeField(UserInfoField::Sex, A, "&truename=&tel=&address=&qq=&email=&sex=a%26"),
      changeField(UserInfoField::QQ, A, "&truename=&tel=&address=&sex=&email=&qq=a%26"),
      changeField(UserInfoField::Email, A, "&truename=&tel=&address=&sex=&qq=&email=a%26"),
      changeField(UserInfoField::TrueName, A, "&email=&tel=&address=&sex=&qq=&truename=a%26"),
      changeField(UserInfoField::Tel, A, "&email=&truename=&address=&sex=&qq=&tel=a%26"),
      changeField(UserInfoField::Address, A, "&email=&truename=&tel=&sex=&qq=&address=a%26"),
      changeField(UserInfoField{9}, A, ""),
      {[&] { return http.changeUserInfo(A, B, C, D, E, F, T); }, T, "m=Users&a=userinfo",
       "uid=u%26&truename=d%23&tel=e%3D&address=f+%E8%8F%9C&qq=b%2B&email=c%25&sex=a%26"},

      {[&] { return http.getMyAddress(); }, "", "m=Users&a=my_address&uid=u%26"},
      {[&] { return http.addAddress(A, B, C, T); }, T, "m=Users&a=add_address",
       "uid=u%26&address=a%26&consignee=b%2B&phone_mob=c%25&remark=1&zipcode=&remark=1"},
      {[&] { return http.changeAddress(A, B, C, D, E, T); }, T, "m=Users&a=add_address",
       "uid=u%26&address=d%23&consignee=b%2B&phone_mob=c%25&zipcode=&remark=e%3D&addr_id=a%26"},
      {[&] { return http.delAddress(A); }, "", "m=Users&a=del_address&uid=u%26&id=a%26"},

      {[&] { return http.getMyCollect(T); }, T, "m=Users&a=collectionlist&type=1&uid=u%26"},
      {[&] { return http.addCollect(A, T); }, T, "m=Users&a=collection&uid=u%26&id=a%26&type=article"},
      {[&] {
         // The list becomes one id[] pair for each entry, with the brackets left unencoded and the
         // values encoded. With an empty list just the uid remains.
         return http.removeCollect({A, B}, T);
       },
       T, "m=Users&a=collectiondel", "uid=u%26&id[]=a%26&id[]=b%2B"},
      {[&] { return http.removeCollect({}, T); }, T, "m=Users&a=collectiondel", "uid=u%26"},
  };
  // The table's order is the sending order. Values such as uid=u%26 hold in the later rows only
  // while no reply changes the customer.
  for (const WireForm& form : forms) expectWireForm(form);
}

TEST_F(Requests, SeveralPicturesAreUploadedAsOneNumberedObject) {
  // Decoded, the object is {"1":"+/8=","2":""}. Numbers start at 1, and a file that cannot be read
  // keeps its number with an empty text, so the pictures after it would not move up.
  EXPECT_EQ(XHttp::PostImgArrary({"head.png", "missing.png"}),
            "&imageway=%7B%221%22%3A%22%2B%2F8%3D%22%2C%222%22%3A%22%22%7D&thumb=1&isarray=1");
}

}  // namespace
