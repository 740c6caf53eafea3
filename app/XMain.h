// The app controller: who is logged in, the automatic login at start-up, and the pages' door to the
// basket, the login file and the host.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bridge/LoginType.h"
#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"

// Every field of the profile that a change can be about.
inline constexpr std::array kProfileFields{
    UserInfoField::HeadPicture, UserInfoField::Sex, UserInfoField::QQ,     UserInfoField::Email,
    UserInfoField::TrueName,    UserInfoField::Tel, UserInfoField::Address};
// The member that holds a text field of the profile; null for the sex, which is a number.
using ProfileText = std::string UserInfo::*;
ProfileText profileText(UserInfoField field);
void copyProfileField(UserInfoField field, const UserInfo& from, UserInfo& to);

struct NameAndId {
  std::string name;
  int id = 0;
};

class XMain : public XHttpMsgDelegate {
 public:
  static XMain* getInstance();

  bool isLogin() const { return loginFlag; }
  // Logs out, then takes the customer's records from a login reply or shows why it cannot. After a
  // success the caller completes the login with setLoginInfo.
  bool login(const std::string& text);
  void setLoginInfo(const std::string& name, const std::string& password);
  // Logs out. The records and the stored name and password stay.
  void quitSystem();
  // Receives the reply to the automatic login.
  void getInfos(const std::string& text, const std::string& tag) override;

  // Sends `request`, which asks the shop to give the account `name` the new `password`. Once the shop agrees,
  // whichever page is in front by then, a stored password of that account becomes the new one, so that no
  // login tries the one replaced. `answered` then gets the reply, whatever it says.
  void sendNewPassword(const lasting::Request& request, const std::string& name, const std::string& password,
                       lasting::Completion answered);

  void setAutoLogin(bool enabled);
  bool getAutoLogin() const;
  const std::string& getUserName() const;
  const std::string& getPassword() const;
  const std::string& getVersion() const;

  // Whoever changes the held profile in place posts events::kProfileChange.
  UserInfo& getUserInfo() { return userInfo; }
  void setUserInfo(const UserInfo& info);
  // Takes the profile from the data of a profile reply, keeping the balance; of the fields, only `fields`.
  // False when it holds none.
  bool updateProfile(const rapidjson::Value& data, std::span<const UserInfoField> fields = kProfileFields);
  UserIDInfo& getUserIDInfo() { return userIdInfo; }
  // Another customer's identifiers empty the address store.
  void setUserIDInfo(const UserIDInfo& info);
  const std::vector<NameAndId>& getKindsList() const { return kindsList; }
  void setKindsList(const std::vector<NameAndId>& kinds) { kindsList = kinds; }

  void addOrder(const OrderInfo& line);
  void subOrder(const std::string& id, int n);
  void removeOrder(const std::string& id);
  const std::vector<OrderInfo>& getAllShopping() const;

  void CallPhone(const std::string& number);
  // The status bar's height, in design units.
  float getSystemPosY() const;
  // The callback gets the path of the picked picture, once.
  void openImages(const std::string& fileName, std::function<void(const std::string&)> callback, int width,
                  int height);
  void PayOrder(const std::string& description, const std::string& amount, const std::string& tradeNumber,
                const std::string& notifyUrl, int payType);

  // Seconds since the epoch.
  static long getCurrTime();
  // Empties the folder of temporary data; ending the engine is up to the caller.
  void closeApp();

  // No source of locations is connected.
  float latitude = 0;
  float longitude = 0;

 private:
  XMain() = default;
  void UserLogin();
  void setLoginFlag(bool signedIn);

  static inline XMain* m_sMain = nullptr;

  bool loginFlag = false;
  // Counts the sign-ins and sign-outs, so that a late automatic login can tell that it comes too late.
  int loginChanges = 0;
  UserInfo userInfo;
  UserIDInfo userIdInfo;
  std::vector<NameAndId> kindsList;
  LoginType socialLoginType = LoginType::PasswordLogin;
};
