/*
 * Holds the login state and the customer's records, and passes basket, login file and host calls
 * on to their singletons. A login reply goes through login(), which signs out, checks the reply
 * and stores the records; the login flag is raised afterwards, by getInfos for the automatic login
 * or by setLoginInfo for one by hand. Changes of the flag and of the profile are posted as events,
 * so pages need not ask again.
 */
#include "app/XMain.h"

#include <ctime>

#include "app/Events.h"
#include "app/Iconv.h"
#include "app/SearchFileDir.h"
#include "bridge/ShareSDKSet.h"
#include "bridge/SystemJNI.h"
#include "net/ShopReply.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "platform/engine/Director.h"
#include "store/AddressDataManager.h"
#include "store/DataManager.h"
#include "store/ShoppingDataManager.h"
#include "widgets/XToast.h"

namespace {

constexpr int kUnionPay = 2;

DataManager& loginFile() { return *DataManager::getIntanse(); }
ShoppingDataManager& basket() { return *ShoppingDataManager::getIntanse(); }
SystemJNI& host() { return *SystemJNI::getInstance(); }

}  // namespace

XMain* XMain::getInstance() {
  if (!m_sMain) {
    m_sMain = new XMain;
    // The pointer is set before these steps, so a call to getInstance from within them gets this
    // object instead of making a second one. The automatic login comes last, when the login file
    // it reads has been opened.
    SearchFileDir::buildPath(XHttp::pictureCacheFolder());
    DataManager::getIntanse();
    ShoppingDataManager::getIntanse();
    m_sMain->UserLogin();
  }
  return m_sMain;
}

void XMain::UserLogin() {
  if (!getAutoLogin()) return;
  engine::director().scheduler().runOnMainThread([this] {
    // A customer who signed in meanwhile by hand stays signed in.
    const auto answered = [this, changes = loginChanges](const lasting::Reply& reply) {
      // The lambda holds the count from when the request was made. If that was 0 and the customer
      // signs in by hand meanwhile, login() raises it to 1 by signing out and setLoginInfo to 2,
      // so the late reply is dropped. Without the check, it would sign that customer out first.
      if (changes == loginChanges) getInfos(reply.text(), "");
    };
    lasting::send([this](XHttp& http) { return http.UserLogin(getUserName(), getPassword()); }, answered,
                  lasting::Loading::Hidden);
  });
}

// The login file is not written here, because the name and password sent came from it.
void XMain::getInfos(const std::string& text, const std::string& /*tag*/) { setLoginFlag(login(text)); }

void XMain::setLoginFlag(bool signedIn) {
  loginFlag = signedIn;
  // Counts every call, even one that leaves the flag as it was. The event comes last, so listeners
  // see the new state.
  ++loginChanges;
  engine::post(events::kLoginChange);
}

bool XMain::login(const std::string& text) {
  // Signing out first means that a reply which fails any check below leaves nobody signed in,
  // though the former customer's records stay. A refusal with a message is shown; a malformed
  // reply fails silently.
  quitSystem();
  const ShopReply reply(text);
  if (!reply.checkJson()) return false;
  const rapidjson::Value& data = reply.data();
  if (!XReadJson::isHave(data, "state")) return false;
  if (!XReadJson::getBooleanValue_json(data, "state")) {
    XToast::show(XReadJson::getString_json(data, "message"));
    return false;
  }
  setUserInfo(readUserInfo(data));
  setUserIDInfo(readUserIDInfo(data));
  return true;
}

void XMain::setLoginInfo(const std::string& name, const std::string& password) {
  loginFile().setLoginInfo(name, password);
  setLoginFlag(true);
}

void XMain::quitSystem() {
  setLoginFlag(false);
  if (socialLoginType != LoginType::PasswordLogin) ShareSDKSet::getInstance()->logout(socialLoginType);
}

void XMain::sendNewPassword(const lasting::Request& request, const std::string& name,
                            const std::string& password, lasting::Completion answered) {
  // The login file belongs to the device, so it follows the shop whoever is signed in by then; but not
  // back to a password that a later change has replaced.
  static lasting::Sequence changes;
  const auto done = [this, name, password, answered = std::move(answered),
                     number = changes.next()](const lasting::Reply& reply) {
    // The order of the tests matters: a change that the shop refused does not reach take(). The
    // name is compared when the reply comes, so an account stored meanwhile keeps its own
    // password.
    if (ShopReply(reply.text()).isDone() && changes.take(number, name) && name == getUserName())
      loginFile().setLoginInfo(name, password);
    // Runs after the login file is updated, so the caller can already read the new password there.
    answered(reply);
  };
  lasting::send(request, done);
}

void XMain::setAutoLogin(bool enabled) { loginFile().setAutoLogin(enabled); }

bool XMain::getAutoLogin() const { return loginFile().getAutoLogin(); }

const std::string& XMain::getUserName() const { return loginFile().getUserName(); }

const std::string& XMain::getPassword() const { return loginFile().getPassword(); }

const std::string& XMain::getVersion() const { return loginFile().getVersion(); }

void XMain::setUserInfo(const UserInfo& info) {
  userInfo = info;
  engine::post(events::kProfileChange);
}

bool XMain::updateProfile(const rapidjson::Value& data, std::span<const UserInfoField> fields) {
  const rapidjson::Value& profile = XReadJson::getSubValue_json(data, "userinfo");
  if (!XReadJson::isHave(data, "userinfo") || !profile.IsObject()) return false;
  const UserInfo answer = readUserInfo(profile);
  // Starting from the held profile keeps whatever is not copied, such as the balance. With only
  // Tel in `fields`, the name and the telephone number come from the reply and the rest stays.
  UserInfo updated = userInfo;
  // No change is about the name.
  updated.username = answer.username;
  for (const UserInfoField field : fields) copyProfileField(field, answer, updated);
  setUserInfo(updated);
  return true;
}

// A new text field needs a case here as well as an entry in kProfileFields; with a null result,
// copyProfileField copies the sex instead.
ProfileText profileText(UserInfoField field) {
  switch (field) {
    case UserInfoField::HeadPicture:
      return &UserInfo::headpic;
    case UserInfoField::Sex:
      return nullptr;
    case UserInfoField::QQ:
      return &UserInfo::qq;
    case UserInfoField::Email:
      return &UserInfo::email;
    case UserInfoField::TrueName:
      return &UserInfo::truename;
    case UserInfoField::Tel:
      return &UserInfo::tel;
    case UserInfoField::Address:
      return &UserInfo::address;
  }
  return nullptr;
}

void copyProfileField(UserInfoField field, const UserInfo& from, UserInfo& to) {
  if (const ProfileText text = profileText(field)) {
    to.*text = from.*text;
  } else {
    to.sex = from.sex;
  }
}

void XMain::setUserIDInfo(const UserIDInfo& info) {
  // The comparison has to come before the assignment, after which the two identifiers would be
  // equal and the old customer's addresses would stay.
  if (info.uid != userIdInfo.uid) AddressDataManager::getIntanse()->forgetCustomer();
  userIdInfo = info;
}

void XMain::addOrder(const OrderInfo& line) { basket().addOrder(line); }

void XMain::subOrder(const std::string& id, int n) { basket().subOrder(id, n); }

void XMain::removeOrder(const std::string& id) { basket().removeOrder(id); }

const std::vector<OrderInfo>& XMain::getAllShopping() const { return basket().getAllShopping(); }

void XMain::CallPhone(const std::string& number) { host().CallPhone(number); }

float XMain::getSystemPosY() const { return host().getPosY(); }

void XMain::openImages(const std::string& fileName, std::function<void(const std::string&)> callback,
                       int width, int height) {
  host().openImages(fileName, std::move(callback), width, height);
}

void XMain::PayOrder(const std::string& description, const std::string& amount,
                     const std::string& tradeNumber, const std::string& notifyUrl, int payType) {
  // The caller's description is used for pay type 2 if it is not empty. Type 1 with "Tea", or type
  // 2 with an empty text, sends a description made from the trade number.
  const bool described = payType == kUnionPay && !description.empty();
  host().PayOrder(described ? description : "Pelmora:" + tradeNumber, Iconv::gbk2utf8("花费"), amount,
                  tradeNumber, notifyUrl, payType);
}

long XMain::getCurrTime() { return std::time(nullptr); }

void XMain::closeApp() { SearchFileDir::clearPath(engine::files().writablePath() + "Data"); }
