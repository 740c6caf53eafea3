#include "pages/user/Profile.h"

#include "app/Pictures.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"

namespace profile {
namespace {

constexpr int kHeadSide = 120;

}  // namespace

std::string sexName(int sex) { return sex == kMale ? "男" : "女"; }

std::string headPicture() {
  const std::string& url = XMain::getInstance()->getUserInfo().headpic;
  return url.empty() ? pictures::kDefaultHead : url;
}

XCircleSprite* headSprite() { return XCircleSprite::create(headPicture(), {{}, {kHeadSide, kHeadSide}}); }

XMenuLayer* headButton(XCircleSprite* head, const XMenuListener& callback) {
  XLayer* look = ui::box(head->getContentSize());
  // It is the disc that must be centred, over the greeting and under the press overlay.
  look->add(head, look->centre() - XCircleSprite::kDiscOffset);
  return ui::button(look, callback);
}

void sendChange(const lasting::Request& request, Changed changed) {
  // A profile that comes after that of a later change is out of date, and is not held.
  static lasting::Sequence changes;
  const auto taken = [changed = std::move(changed), number = changes.next()](const rapidjson::Value& data) {
    const bool holdsProfile = XReadJson::getSubValue_json(data, "userinfo").IsObject();
    changed(data, holdsProfile && changes.take(number) && XMain::getInstance()->updateProfile(data));
  };
  lasting::send(request, lasting::forSender(taken));
}

void pickHeadPicture(int number, const std::function<void(const std::string&)>& callback) {
  XMain::getInstance()->openImages(std::to_string(number) + ".png", callback, kHeadSide, kHeadSide);
}

void uploadHeadPicture(const std::string& path, Changed changed) {
  if (path.empty()) return;
  sendChange([&](XHttp& http) { return http.changeUserInfo(UserInfoField::HeadPicture, path, ""); },
             std::move(changed));
}

XMenuSprite* saveButton(const XMenuListener& callback) {
  return ui::captionButton(pictures::kSaveButton, pictures::kSaveButtonPressed, "保存", callback);
}

}  // namespace profile
