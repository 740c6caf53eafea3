// The client of the shop server. Each builder sends its request at once and returns the request's name:
// its URL and a number that no other request of this run has. The reply to that request, and no other, is
// announced under that name, for XHttpMsgDelegate::addMsgCallBackListener or lasting::send. Builders take
// plain values and encode them themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/LoginType.h"
#include "net/PictureCache.h"
#include "platform/engine/Events.h"

namespace engine {
class Sprite;
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

enum class UserInfoField { HeadPicture = 1, Sex = 2, QQ = 3, Email = 4, TrueName = 5, Tel = 6, Address = 7 };

class XHttp {
 public:
  static XHttp* getInstance();

  // An event only views its name, and what it carries is valid only during the call.
  static engine::Event<const engine::HttpResponse*> replyEvent(std::string_view request) { return {request}; }
  // It carries the picture's bytes when they could not be stored, and null when they are in its file.
  static engine::Event<const std::string*> pictureEvent(std::string_view url) { return {url}; }

  // Transport. The query follows the shop's base URL; it and the body are sent as they are.
  std::string Get_Msg(const std::string& query, const std::string& tag);
  std::string Post_Msg(const std::string& query, const std::string& body, const std::string& tag);
  // Asks another server, by an absolute URL; the reply is routed like the shop's.
  std::string getUrl(const std::string& url, const std::string& tag);
  // Announces the reply to the request of that name.
  static void getInfos(const std::string& request, const engine::HttpResponse& response);
  static std::string readXML(const std::string& text) { return text; }
  static std::string getUserCom() { return ""; }
  static const std::string& getImageUrlByUrl(const std::string& url) { return url; }
  void clean() {}

  // The catalogue and information.
  std::string getCats(const std::string& tag);
  std::string getGoodsList(const std::string& catid, const std::string& tag, int page);
  std::string getProductInfo(const std::string& id, const std::string& tag);
  std::string getHotWord(const std::string& tag);
  std::string search(const std::string& keyword, const std::string& tag);
  std::string getActivity(const std::string& tag);
  std::string getWebInfo(const std::string& cid, const std::string& tag);
  // One article of a category, from the article server.
  std::string getArticle(const std::string& cid, const std::string& tag);
  std::string checkVersion();
  std::string getUserOption(const std::string& tag);
  std::string getAllOption(const std::string& tag);
  std::string getCompany();
  std::string getHomePage(const std::string& tag);
  std::string getCommpanyListPage(const std::string& classid1, const std::string& classid,
                                  const std::string& tag);
  std::string getDiscountListPage(const std::string& classid1, const std::string& classid,
                                  const std::string& tag);

  // Orders. `zfway` is the pay type's digit and `beizhu` the customer's remark. An order is for the basket,
  // or for the `goods` given as by OrderDataManager::getOrderSubmit, and goes to the selected address.
  std::string addOrder(const std::string& zfway, const std::string& beizhu);
  std::string addOrder(const std::string& zfway, const std::string& beizhu, const std::string& goods);
  std::string getMyOrder(const std::string& handled, const std::string& tag);
  std::string removeOrder(const std::string& id, const std::string& tag);
  std::string removeOrder(int id);
  std::string removePayOrder(const std::string& id, const std::string& pids, const std::string& beizhu,
                             const std::string& tag);
  std::string removeCancelOrder(const std::string& id, const std::string& pids, const std::string& tag);
  std::string addPingLun(const std::string& pid, const std::string& content, const std::string& tag);
  std::string changeOrderType(const std::string& id, const std::string& second, const std::string& tag);

  // Login and registration.
  std::string UserLogin(const std::string& username, const std::string& password);
  std::string getCheck(const std::string& tel, const std::string& tag);
  std::string registe(const std::string& username, const std::string& password, const std::string& autocode,
                      const std::string& tag);
  std::string registe(const std::string& openId, LoginType type, const std::string& tag);
  std::string forgetPassword(const std::string& tel, const std::string& autcode, const std::string& password,
                             const std::string& tag);
  std::string changePassword(const std::string& oldPassword, const std::string& newPassword);

  // The profile. The value of a head picture is the path of its file.
  std::string changeUserInfo(UserInfoField kind, const std::string& value, const std::string& tag);
  std::string changeUserInfo(const std::string& sex, const std::string& qq, const std::string& email,
                             const std::string& truename, const std::string& tel, const std::string& address,
                             const std::string& tag);

  // Addresses. The remark "1" makes an address the default.
  std::string getMyAddress();
  std::string addAddress(const std::string& address, const std::string& consignee,
                         const std::string& phone_mob, const std::string& tag);
  std::string changeAddress(const std::string& addr_id, const std::string& consignee,
                            const std::string& phone_mob, const std::string& address,
                            const std::string& remark, const std::string& tag);
  std::string delAddress(const std::string& id);

  // Favourites.
  std::string getMyCollect(const std::string& tag);
  std::string addCollect(const std::string& id, const std::string& tag);
  std::string removeCollect(const std::vector<std::string>& ids, const std::string& tag);

  // Pictures. A download ends in the cache and in pictureEvent(url); one that fails, or was stored yet
  // cannot be shown, is not tried again in this run.
  static std::string pictureCacheFolder();
  static std::string pictureCacheFile(const std::string& url);
  void getImgShow(engine::Sprite* sprite, const std::string& url);
  bool isHaveImg(const std::string& url) const;
  void addImgComplate(const engine::HttpResponse& response);
  void erase(const std::string& url);
  // The encoded form fields that upload one picture file, or several.
  static std::string PostImg(const std::string& path);
  static std::string PostImgArrary(const std::vector<std::string>& paths);

 private:
  XHttp() = default;

  static inline XHttp* m_sHttp = nullptr;

  // A read that changes what the shop holds, and so is never sent twice.
  std::string Change_Msg(const std::string& query, const std::string& tag);
  std::string sendReply(engine::HttpRequest request);

  PictureCache pictureCache;
  int requestsSent = 0;
};
