#include "pages/user/Profile.h"

#include <algorithm>
#include <map>

#include "app/Events.h"
#include "app/Pictures.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"

namespace profile {
namespace {

constexpr int kHeadSide = 120;

struct UnderWay {
  int number;
  std::string customer;
  Change change;
};

// The changes sent and not yet answered, oldest first.
std::vector<UnderWay>& underWay() {
  static std::vector<UnderWay> changes;
  return changes;
}

int changesSent = 0;

// For each field, the number of the latest change about it that has had its answer.
std::map<UserInfoField, int>& latestAnswered() {
  static std::map<UserInfoField, int> numbers;
  return numbers;
}

// Answers may come in another order than their changes. Each holds the whole profile, but a field of it
// is out of date once a later change about that field has had its answer.
bool takeAnswer(int number, const std::vector<UserInfoField>& about, const rapidjson::Value& data) {
  std::vector<UserInfoField> fresh;
  for (const UserInfoField field : kProfileFields) {
    if (number >= latestAnswered()[field]) fresh.push_back(field);
  }
  if (!XMain::getInstance()->updateProfile(data, fresh)) return false;
  for (const UserInfoField field : about) latestAnswered()[field] = std::max(latestAnswered()[field], number);
  return true;
}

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

Change fieldChange(UserInfoField field, const std::string& value) {
  Change change{{field}, {}};
  if (const ProfileText text = profileText(field)) {
    change.sent.*text = value;
  } else {
    change.sent.sex = Utils::toInt(value);
  }
  return change;
}

void sendChange(const lasting::Request& request, const Change& change, Changed changed) {
  const int number = ++changesSent;
  underWay().push_back({number, lasting::signedInCustomer(), change});
  engine::post(events::kProfileChange);
  const auto taken = [changed = std::move(changed), number,
                      fields = change.fields](const rapidjson::Value& data) {
    const bool holdsProfile = XReadJson::getSubValue_json(data, "userinfo").IsObject();
    changed(data, holdsProfile && takeAnswer(number, fields, data));
  };
  lasting::send(request, [number, take = lasting::forSender(taken)](const lasting::Reply& reply) {
    // Whatever the answer, what was sent is no longer on its way.
    std::erase_if(underWay(), [number](const UnderWay& each) { return each.number == number; });
    take(reply);
    engine::post(events::kProfileChange);
  });
}

UserInfo shownProfile() {
  UserInfo shown = XMain::getInstance()->getUserInfo();
  const std::string customer = lasting::signedInCustomer();
  for (const UnderWay& each : underWay()) {
    if (customer.empty() || each.customer != customer) continue;
    for (const UserInfoField field : each.change.fields) {
      // What an upload sends is a file, not the address that the shop gives it. A later change about the
      // field that has had its answer already stands.
      if (field != UserInfoField::HeadPicture && each.number >= latestAnswered()[field])
        copyProfileField(field, each.change.sent, shown);
    }
  }
  return shown;
}

void pickHeadPicture(int number, const std::function<void(const std::string&)>& callback) {
  XMain::getInstance()->openImages(std::to_string(number) + ".png", callback, kHeadSide, kHeadSide);
}

void uploadHeadPicture(const std::string& path, Changed changed) {
  if (path.empty()) return;
  sendChange([&](XHttp& http) { return http.changeUserInfo(UserInfoField::HeadPicture, path, ""); },
             fieldChange(UserInfoField::HeadPicture, path), std::move(changed));
}

XMenuSprite* saveButton(const XMenuListener& callback) {
  return ui::captionButton(pictures::kSaveButton, pictures::kSaveButtonPressed, "保存", callback);
}

}  // namespace profile
