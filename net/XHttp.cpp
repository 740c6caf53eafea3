/*
 * Builds the app's requests and picture downloads, and announces the answers as events. A builder
 * joins its encoded fields into a query or a form body and passes them through Get_Msg, Post_Msg,
 * Change_Msg or getUrl to sendReply, which returns the request's unique name. The answer is posted
 * under replyEvent of that name, so a caller must listen for the name it got back. Pictures take
 * another way: pictureCache decides whether to fetch, and addImgComplate posts under the picture's
 * URL.
 */
#include "net/XHttp.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/Iconv.h"
#include "app/Settings.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "net/PictureCache.h"
#include "net/XWriteJson.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "store/AddressDataManager.h"
#include "store/PlaceDataManager.h"
#include "store/ShoppingDataManager.h"

namespace {

using engine::HttpRequest;

// The key is sent as written, so it must need no encoding; only the value is encoded.
struct Field {
  const char* key;
  std::string value;
};
using Fields = std::initializer_list<Field>;

// The one place where values are encoded. Every field comes with an "&" in front, to follow another.
std::string andFields(Fields fields) {
  std::string text;
  for (const auto& [key, value] : fields) text += std::string("&") + key + '=' + Utils::UrlEncode(value);
  return text;
}

// Drops the first "&", so {{"tel", "5"}, {"sex", "1"}} becomes "tel=5&sex=1". At least one field
// is needed: substr(1) throws on an empty text.
std::string form(Fields fields) { return andFields(fields).substr(1); }

// Without a client, the transfer fails as a broken one does: its callback still runs once, in a later frame.
void send(HttpRequest request) {
  if (engine::HttpClient* client = engine::director().backend().http) return client->send(std::move(request));
  // The response carries the request, so the callback can still tell which one failed.
  engine::director().scheduler().runOnMainThread(
      [request = std::move(request)] { request.callback(engine::HttpResponse{.request = request}); });
}

// This and the two below are read when a request is built, so it goes out for the customer and
// place of that moment.
const std::string& uid() { return XMain::getInstance()->getUserIDInfo().uid; }
const std::string& wechaId() { return XMain::getInstance()->getUserIDInfo().wecha_id; }
const PlaceDataManager& chosenPlace() { return *PlaceDataManager::getIntanse(); }

// The two list pages differ only in mark. The parameters come with classid1 first, and as both are
// strings, the compiler would not notice a swap.
std::string storeListQuery(const std::string& classid1, const std::string& classid, const char* mark) {
  const XMain& app = *XMain::getInstance();
  return "m=Product&a=store" + andFields({{"classid", classid},
                                          {"classid1", classid1},
                                          {"mark", mark},
                                          {"latitude", Utils::formatDecimal(app.latitude)},
                                          {"longitude", Utils::formatDecimal(app.longitude)}});
}

const char* platformWord(LoginType type) {
  switch (type) {
    case LoginType::Sina:
      return "sina";
    case LoginType::QQ:
      return "qq";
    case LoginType::WeiXin:
      return "wx";
    case LoginType::Weibo:
      return "weibo";
    // Other types give an empty word, and "thirdlogin=" then goes out without a value.
    default:
      return "";
  }
}

// A change of one field names all six: the empty ones first and the changed one last.
std::string profileChange(UserInfoField kind, const std::string& value) {
  switch (kind) {
    case UserInfoField::HeadPicture:
      // The picture is not one of the six, so all of them go empty. PostImg starts without an "&",
      // hence the one that ends this literal.
      return "&sex=&truename=&tel=&address=&qq=&email=&" + XHttp::PostImg(value);
    case UserInfoField::Sex:
      return "&truename=&tel=&address=&qq=&email=" + andFields({{"sex", value}});
    case UserInfoField::QQ:
      return "&truename=&tel=&address=&sex=&email=" + andFields({{"qq", value}});
    case UserInfoField::Email:
      return "&truename=&tel=&address=&sex=&qq=" + andFields({{"email", value}});
    case UserInfoField::TrueName:
      return "&email=&tel=&address=&sex=&qq=" + andFields({{"truename", value}});
    case UserInfoField::Tel:
      return "&email=&truename=&address=&sex=&qq=" + andFields({{"tel", value}});
    case UserInfoField::Address:
      return "&email=&truename=&tel=&sex=&qq=" + andFields({{"address", value}});
  }
  return "";
}

// Starts the body for both adding and changing an address; the callers append fields that begin
// with "&".
std::string addressForm(const std::string& address, const std::string& consignee, const std::string& phone) {
  return form({{"uid", uid()}, {"address", address}, {"consignee", consignee}, {"phone_mob", phone}});
}

}  // namespace

XHttp* XHttp::getInstance() {
  if (!m_sHttp) m_sHttp = new XHttp;
  return m_sHttp;
}

// Transport.

std::string XHttp::Get_Msg(const std::string& query, const std::string& tag) {
  // The query is appended as it is, so shopUrl() must end where a query can go on.
  return getUrl(settings::shopUrl() + query, tag);
}

std::string XHttp::Post_Msg(const std::string& query, const std::string& body, const std::string& tag) {
  // Body fields stay out of the URL, and thereby out of the request's name and its event.
  return sendReply(
      {.method = HttpRequest::Method::Post, .url = settings::shopUrl() + query, .body = body, .tag = tag});
}

std::string XHttp::getUrl(const std::string& url, const std::string& tag) {
  return sendReply({.url = url, .tag = tag});
}

std::string XHttp::Change_Msg(const std::string& query, const std::string& tag) {
  // These requests change something on the server although they carry no body, and one repeated by
  // the transport could make the change twice.
  return sendReply({.url = settings::shopUrl() + query, .tag = tag, .repeats = HttpRequest::Repeats::Never});
}

std::string XHttp::sendReply(HttpRequest request) {
  // The counter makes names differ even for one URL: with the counter at 6, a request to U is
  // named "U#7" and the next one to U "U#8". The name is built before the request is moved away
  // below.
  std::string name = request.url + '#' + std::to_string(++requestsSent);
  // The name is captured by value, as this function has returned by the time the answer comes.
  request.callback = [name](const engine::HttpResponse& response) { getInfos(name, response); };
  send(std::move(request));
  return name;
}

void XHttp::getInfos(const std::string& request, const engine::HttpResponse& response) {
  // Listeners get a pointer to a response that is only borrowed here, so they must copy what they
  // want to keep.
  engine::post(replyEvent(request), &response);
}

// The catalogue and information.

std::string XHttp::getCats(const std::string& tag) { return Get_Msg("m=Product&a=cats", tag); }

std::string XHttp::getGoodsList(const std::string& catid, const std::string& tag, int page) {
  // Goods are listed for the chosen store, one page at a time, with "dining" fixed at "0".
  const std::string fields = andFields({{"catid", catid},
                                        {"storeid", chosenPlace().place.id},
                                        {"dining", "0"},
                                        {"page", std::to_string(page)}});
  return Get_Msg("m=Product&a=cat_pros" + fields, tag);
}

std::string XHttp::getProductInfo(const std::string& id, const std::string& tag) {
  return Get_Msg("m=Product&a=pro_info" + andFields({{"id", id}, {"uid", uid()}}), tag);
}

std::string XHttp::getHotWord(const std::string& tag) { return Get_Msg("m=Product&a=hotword", tag); }

std::string XHttp::search(const std::string& keyword, const std::string& tag) {
  return Post_Msg("m=Product&a=search", form({{"keyword", keyword}}), tag);
}

std::string XHttp::getActivity(const std::string& tag) {
  return Get_Msg("m=Product&a=activity_score&page=1" + andFields({{"storeid", chosenPlace().place.id}}), tag);
}

std::string XHttp::getWebInfo(const std::string& cid, const std::string& tag) {
  return Get_Msg("m=Article&a=article&count=&page=&cment=" + andFields({{"cid", cid}}), tag);
}

std::string XHttp::getArticle(const std::string& cid, const std::string& tag) {
  const std::string script = settings::articleServer() + "/index.php?g=Happ&";
  // Goes through getUrl, because the article server has its own address and script; the "&" that
  // ends the script's text lets "m=" follow.
  return getUrl(script + "m=Article&a=article" + andFields({{"cid", cid}, {"count", "1"}}), tag);
}

std::string XHttp::checkVersion() {
  return Get_Msg("m=Happ&a=version&st=cc" + andFields({{"version", XMain::getInstance()->getVersion()}}), "");
}

std::string XHttp::getUserOption(const std::string& tag) { return Get_Msg("m=Company&a=pickUpPoints", tag); }

std::string XHttp::getAllOption(const std::string& tag) {
  const PlaceDataManager& place = chosenPlace();
  return Get_Msg("m=Company&a=addr_info" + andFields({{"city", place.city}, {"circle", place.circle}}), tag);
}

std::string XHttp::getCompany() { return Get_Msg("m=Company&a=company_lists", ""); }

std::string XHttp::getHomePage(const std::string& tag) { return Get_Msg("m=Product&a=pindex", tag); }

std::string XHttp::getCommpanyListPage(const std::string& classid1, const std::string& classid,
                                       const std::string& tag) {
  return Get_Msg(storeListQuery(classid1, classid, "1"), tag);
}

std::string XHttp::getDiscountListPage(const std::string& classid1, const std::string& classid,
                                       const std::string& tag) {
  return Get_Msg(storeListQuery(classid1, classid, "2"), tag);
}

// Orders. Some of these send one of the customer's two identifiers under the other's key; the server
// expects them so.

std::string XHttp::addOrder(const std::string& zfway, const std::string& beizhu) {
  // Orders what ShoppingDataManager gives at this moment; the other overload takes the goods from
  // the caller.
  return addOrder(zfway, beizhu, ShoppingDataManager::getIntanse()->getSubOrder());
}

std::string XHttp::addOrder(const std::string& zfway, const std::string& beizhu, const std::string& goods) {
  const AddressInfo* selected = AddressDataManager::getIntanse()->selectedAddress();
  // Without a selected address the order still goes out, with address, truename and tel empty, so
  // a caller that needs one must check before.
  const AddressInfo delivery = selected ? *selected : AddressInfo{};
  const std::string body = form({{"submit_order", goods},
                                 {"address", delivery.address},
                                 {"truename", delivery.consignee},
                                 {"tel", delivery.phone_mob},
                                 {"zfway", zfway},
                                 {"pupoint", chosenPlace().option.id},
                                 {"beizhu", beizhu},
                                 {"dining", zfway}});
  // The wecha_id travels under the key "uid", in the query and not in the body.
  return Post_Msg("m=Product&a=orderCart" + andFields({{"uid", wechaId()}}), body, "");
}

std::string XHttp::getMyOrder(const std::string& handled, const std::string& tag) {
  // Here it is the other way round: uid() goes under "wecha_id". Only page 1 is asked for.
  return Get_Msg("m=Product&a=my&dining=&page=1" + andFields({{"wecha_id", uid()}, {"handled", handled}}),
                 tag);
}

std::string XHttp::removeOrder(const std::string& id, const std::string& tag) {
  return Change_Msg("m=Users&a=deleteOrder" + andFields({{"id", id}, {"wecha_id", uid()}}), tag);
}

std::string XHttp::removeOrder(int id) {
  // Unlike the overload above, this one sends wechaId() under "wecha_id", so an int argument and a
  // string one name the customer differently.
  return Change_Msg(
      "&m=Users&a=deleteOrder" + andFields({{"id", std::to_string(id)}, {"wecha_id", wechaId()}}), "");
}

std::string XHttp::removePayOrder(const std::string& id, const std::string& pids, const std::string& beizhu,
                                  const std::string& tag) {
  // The refund and the cancelling below send the same fields, except that only the refund carries
  // beizhu.
  const std::string body = form({{"id", id}, {"pids", pids}, {"beizhu", beizhu}, {"uid", uid()}});
  return Post_Msg("m=Users&a=refund", body, tag);
}

std::string XHttp::removeCancelOrder(const std::string& id, const std::string& pids, const std::string& tag) {
  return Post_Msg("m=Users&a=cancel", form({{"id", id}, {"pids", pids}, {"uid", uid()}}), tag);
}

std::string XHttp::addPingLun(const std::string& pid, const std::string& content, const std::string& tag) {
  const std::string body = form({{"uid", uid()}, {"pid", pid}, {"content", content}});
  // The type, the five stars and the empty token are the same for each comment.
  return Post_Msg("m=Index&a=comment", body + "&comment_type=cancel&star=5&token=", tag);
}

std::string XHttp::changeOrderType(const std::string& id, const std::string& /*second*/,
                                   const std::string& tag) {
  // The caller chooses only the order; "handled" goes out as "3" whatever the arguments are.
  return Change_Msg("m=Users&a=suer_cart" + andFields({{"uid", uid()}, {"id", id}, {"handled", "3"}}), tag);
}

// Login and registration.

std::string XHttp::UserLogin(const std::string& username, const std::string& password) {
  const std::string body = form({{"username", username}, {"password", password}});
  return Post_Msg("m=Login&a=checklogin", body + "&viptime=&onepoint=1", "");
}

std::string XHttp::getCheck(const std::string& tel, const std::string& tag) {
  return Post_Msg("m=Index&a=sendsms", form({{"tel", tel}}), tag);
}

std::string XHttp::registe(const std::string& username, const std::string& password,
                           const std::string& autocode, const std::string& tag) {
  // repassword repeats password, so comparing two typed entries is left to the caller.
  const std::string body = form(
      {{"username", username}, {"password", password}, {"repassword", password}, {"autocode", autocode}});
  return Post_Msg("m=Login&a=checkreg", body + "&is_store=&thirdlogin=&qrcode=&area_id=&lid=", tag);
}

std::string XHttp::registe(const std::string& openId, LoginType type, const std::string& tag) {
  const char* password = settings::thirdLoginPassword;
  // The open id serves as the username. The literal ends in "thirdlogin=" so that the platform's
  // word completes it; nothing may be put between them.
  const std::string body = form({{"username", openId}, {"password", password}, {"repassword", password}}) +
                           "&autocode=&is_store=0&area_id=&qrcode=&thirdlogin=" + platformWord(type);
  return Post_Msg("m=Login&a=checkreg", body, tag);
}

std::string XHttp::forgetPassword(const std::string& tel, const std::string& autcode,
                                  const std::string& password, const std::string& tag) {
  return Post_Msg("m=Users&a=getpwd", form({{"tel", tel}, {"autcode", autcode}, {"password", password}}),
                  tag);
}

std::string XHttp::changePassword(const std::string& oldPassword, const std::string& newPassword) {
  const std::string body = form({{"uid", uid()},
                                 {"password", oldPassword},
                                 {"newpassword", newPassword},
                                 {"renewpassword", newPassword}});
  return Post_Msg("m=Login&a=resetpwd", body + "&tel=&autcode=", "");
}

// The profile.

std::string XHttp::changeUserInfo(UserInfoField kind, const std::string& value, const std::string& tag) {
  // The uid comes first without an "&", and profileChange adds a text that starts with one. For
  // uid 9 and a new sex "1" the body is "uid=9&truename=&tel=&address=&qq=&email=&sex=1".
  return Post_Msg("m=Users&a=userinfo", form({{"uid", uid()}}) + profileChange(kind, value), tag);
}

std::string XHttp::changeUserInfo(const std::string& sex, const std::string& qq, const std::string& email,
                                  const std::string& truename, const std::string& tel,
                                  const std::string& address, const std::string& tag) {
  // Sends all six values by the same action, whereas the one-field overload leaves the others
  // empty.
  const std::string body = form({{"uid", uid()},
                                 {"truename", truename},
                                 {"tel", tel},
                                 {"address", address},
                                 {"qq", qq},
                                 {"email", email},
                                 {"sex", sex}});
  return Post_Msg("m=Users&a=userinfo", body, tag);
}

// Addresses.

std::string XHttp::getMyAddress() {
  return Get_Msg("m=Users&a=my_address" + andFields({{"uid", uid()}}), "");
}

std::string XHttp::addAddress(const std::string& address, const std::string& consignee,
                              const std::string& phone_mob, const std::string& tag) {
  const std::string body = addressForm(address, consignee, phone_mob) + "&remark=1&zipcode=&remark=1";
  return Post_Msg("m=Users&a=add_address", body, tag);
}

std::string XHttp::changeAddress(const std::string& addr_id, const std::string& consignee,
                                 const std::string& phone_mob, const std::string& address,
                                 const std::string& remark, const std::string& tag) {
  // Adding and changing share the action add_address; only a change sends an addr_id.
  const std::string body = addressForm(address, consignee, phone_mob) +
                           andFields({{"zipcode", ""}, {"remark", remark}, {"addr_id", addr_id}});
  return Post_Msg("m=Users&a=add_address", body, tag);
}

std::string XHttp::delAddress(const std::string& id) {
  return Change_Msg("m=Users&a=del_address" + andFields({{"uid", uid()}, {"id", id}}), "");
}

// Favourites.

std::string XHttp::getMyCollect(const std::string& tag) {
  return Get_Msg("m=Users&a=collectionlist&type=1" + andFields({{"uid", uid()}}), tag);
}

std::string XHttp::addCollect(const std::string& id, const std::string& tag) {
  return Change_Msg("m=Users&a=collection" + andFields({{"uid", uid()}, {"id", id}, {"type", "article"}}),
                    tag);
}

std::string XHttp::removeCollect(const std::vector<std::string>& ids, const std::string& tag) {
  std::string body = form({{"uid", uid()}});
  // Each id gets its own "id[]" field: for uid 9 and the ids 3 and 8 the body is
  // "uid=9&id[]=3&id[]=8". An empty list sends the uid alone.
  for (const std::string& id : ids) body += andFields({{"id[]", id}});
  return Post_Msg("m=Users&a=collectiondel", body, tag);
}

// Pictures.

std::string XHttp::pictureCacheFolder() { return PictureCache::folder(); }

std::string XHttp::pictureCacheFile(const std::string& url) { return PictureCache::fileOf(url); }

void XHttp::getImgShow(engine::Sprite* /*sprite*/, const std::string& url) {
  // Nothing is sent when the cache declines, so several nodes that want one URL while it is on its
  // way cause one download and share its event.
  if (auto request = pictureCache.fetch(url, std::bind_front(&XHttp::addImgComplate, this)))
    send(*std::move(request));
}

bool XHttp::isHaveImg(const std::string& url) const { return pictureCache.isAwaited(url); }

void XHttp::addImgComplate(const engine::HttpResponse& response) {
  // A failure posts no event, so a node that waits for the picture must not count on one.
  if (!pictureCache.take(response)) return;
  const bool isInFile = !response.request.file.empty();
  // Null tells the listener that the picture is in its cache file; otherwise the event lends it
  // the body itself.
  engine::post(pictureEvent(response.request.url), isInFile ? nullptr : &response.body);
  // Only now, when the nodes that waited for it hold the picture, may it go.
  pictureCache.trim();
}

// Clears the record of a failure too, so that the next getImgShow tries again.
void XHttp::erase(const std::string& url) { pictureCache.forget(url); }

std::string XHttp::PostImg(const std::string& path) {
  // Begins without an "&", unlike PostImgArrary, so a caller that puts it after other fields adds
  // one.
  return form({{"imageway", Iconv::encode_base64(path)}}) + "&thumb=0&isarray=0";
}

std::string XHttp::PostImgArrary(const std::vector<std::string>& paths) {
  XWriteJson pictures;
  // The pictures are keyed from "1" in the given order: two paths give the members "1" and "2".
  int position = 0;
  for (const std::string& path : paths)
    pictures.addMemmber(std::to_string(++position), Iconv::encode_base64(path));
  return andFields({{"imageway", pictures.getJsonString()}}) + "&thumb=1&isarray=1";
}
