/*
 * Builds the profile form and keeps it in step with the profile held in XMain and the changes
 * still under way. build fills the boxes and toggles and records in shown what it put there. A tap
 * on save gathers them into one profile::Change, while a picked picture goes out alone; both
 * replies reach the function made by showChange. profile::sendChange also posts
 * events::kProfileChange, which runs followProfile, so values sent from elsewhere appear here
 * without wiping edited text.
 */
#include "pages/user/PersonLayer.h"

#include <tuple>

#include "app/Events.h"
#include "app/XLayerManager.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "widgets/Forms.h"
#include "widgets/XToast.h"

namespace {

constexpr float kFontSize = 34;
constexpr float kFieldLeft = 200;
constexpr float kFieldRightInset = 80;
constexpr float kRowGap = 10;
constexpr float kHeadRowHeight = 180;
constexpr Size kToggleSize{120, theme::kRowHeight};
// Button tags, not the shop's sex codes: there 1 is female and 0 means none, so a tag must be
// translated before it is used as a sex.
constexpr int kFemaleTag = 0;
constexpr int kMaleTag = 1;

Label* addCaption(XLayer& row, const std::string& text) {
  return row.add(ui::label(text, kFontSize, theme::kText), {theme::kMargin, row.centre().y}, anchor::kLeft);
}

std::pair<Label*, XEditBox*> addEditRow(ui::BottomUpStack& stack, const std::string& caption,
                                        const std::string& value) {
  XLayer* row = stack.add(ui::row(), kRowGap);
  // The field runs from x 200 to 80 short of the right edge, cut to a whole unit: a row 750.5 wide
  // gives a right edge of 670 and a width of 470.
  const Rect field{{kFieldLeft, 0},
                   {std::trunc(row->width() - kFieldRightInset) - kFieldLeft, row->height()}};
  ui::addOutline(*row, field);
  XEditBox* box = row->add(ui::editBox("", field.size), field.centre());
  box->setText(value);
  return {addCaption(*row, caption), box};
}

}  // namespace

void PersonLayer::build() {
  setLayerTitle("个人资料");
  const UserInfo info = profile::shownProfile();
  ui::BottomUpStack stack{*this};
  // The stack grows upwards, so rows are added in reverse: the save button ends up lowest and the
  // head picture on top.
  stack.add(profile::saveButton(listener(&PersonLayer::menuSelectClickCallBack)), theme::kMargin + kRowGap);
  std::tie(addressCaption, addressBox) = addEditRow(stack, "详细地址：", info.address);
  std::tie(telCaption, telBox) = addEditRow(stack, "手机号码：", info.tel);
  std::tie(truenameCaption, truenameBox) = addEditRow(stack, "真实姓名：", info.truename);
  std::tie(emailCaption, emailBox) = addEditRow(stack, "电子邮箱：", info.email);
  std::tie(qqCaption, qqBox) = addEditRow(stack, "QQ 号码：", info.qq);
  stack.add(sexRow(), 2 * kRowGap);
  stack.add(headRow(), kRowGap);
  stack.resizeOwner();
  // chooseSex uses both toggles, so it can run only after sexRow. With kNoSex neither is marked
  // and chosenSex stays 0.
  if (info.sex == profile::kFemale || info.sex == profile::kMale) chooseSex(info.sex);
  shown = info;
  listen(events::kProfileChange, [this] { followProfile(); });
}

void PersonLayer::followProfile() {
  const UserInfo latest = profile::shownProfile();
  const auto follow = [](XEditBox& box, const std::string& was, const std::string& now) {
    // Text equal to the last shown value counts as unedited. With "123" shown and "456" typed, a
    // latest "789" leaves the box alone; with "123" still in it, the box turns to "789".
    if (box.getText() == was) box.setText(now);
  };
  follow(*qqBox, shown.qq, latest.qq);
  follow(*emailBox, shown.email, latest.email);
  follow(*truenameBox, shown.truename, latest.truename);
  follow(*telBox, shown.tel, latest.tel);
  follow(*addressBox, shown.address, latest.address);
  if (chosenSex == shown.sex && (latest.sex == profile::kFemale || latest.sex == profile::kMale))
    chooseSex(latest.sex);
  if (latest.headpic != shown.headpic) headSprite->changImg(profile::headPicture());
  // Must follow the comparisons above, which need the old values.
  shown = latest;
  if (captionsShowValues) showCaptions();
}

XLayer* PersonLayer::sexRow() {
  XLayer* row = ui::row();
  sexCaption = addCaption(*row, "性别：");
  // The first toggle is centred at x 200 + 60 = 260 and the second 120 further on, at 380, so the
  // two meet at 320.
  const Vec2 first = Vec2{kFieldLeft, 0} + kToggleSize.centre();
  femaleToggle = row->add(createWithName("妹子"), first);
  femaleToggle->setTag(kFemaleTag);
  maleToggle = row->add(createWithName("汉子"), first + Vec2{kToggleSize.width, 0});
  maleToggle->setTag(kMaleTag);
  return row;
}

XLayer* PersonLayer::headRow() {
  XLayer* row = ui::row(kHeadRowHeight);
  addCaption(*row, "头像：");
  headSprite = profile::headSprite();
  row->add(profile::headButton(headSprite, listener(&PersonLayer::menuSelectImageCallBack)),
           {kFieldLeft, row->centre().y}, anchor::kLeft)
      ->setSelectType(XSelectType::Overlay);
  return row;
}

XMenuLayer* PersonLayer::createWithName(const std::string& name) {
  const auto look = [&](bool marked) {
    XLayer* toggle = ui::box(kToggleSize, marked ? theme::kGreen : theme::kWhite);
    ui::addOutline(*toggle, {{}, kToggleSize});
    toggle->add(ui::label(name, kFontSize, marked ? theme::kWhite : theme::kText), toggle->centre());
    return toggle;
  };
  return ui::choiceButton(look, listener(&PersonLayer::menuSelectSexCallBack));
}

void PersonLayer::chooseSex(int sex) {
  chosenSex = sex;
  femaleToggle->setEnabled(sex != profile::kFemale);
  maleToggle->setEnabled(sex != profile::kMale);
}

void PersonLayer::menuSelectSexCallBack(XMenuNode* button, XTouchType type) {
  if (type == XTouchType::Tap) chooseSex(button->getTag() == kMaleTag ? profile::kMale : profile::kFemale);
}

void PersonLayer::menuSelectClickCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // The listed fields must match the values filled in, since profile::shownProfile copies just the
  // listed ones from sent while the change is under way. HeadPicture is absent because it has its
  // own upload.
  profile::Change change{{UserInfoField::Sex, UserInfoField::QQ, UserInfoField::Email,
                          UserInfoField::TrueName, UserInfoField::Tel, UserInfoField::Address},
                         {.sex = chosenSex,
                          .qq = qqBox->getText(),
                          .email = emailBox->getText(),
                          .truename = truenameBox->getText(),
                          .tel = telBox->getText(),
                          .address = addressBox->getText()}};
  const UserInfo& sent = change.sent;
  profile::sendChange(
      [&](XHttp& http) {
        return http.changeUserInfo(std::to_string(sent.sex), sent.qq, sent.email, sent.truename, sent.tel,
                                   sent.address, "");
      },
      change, showChange());
}

void PersonLayer::menuSelectImageCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // Counting up first gives successive picks on this page different file names: 1.png, then 2.png.
  profile::pickHeadPicture(++pictureCounter, whileAlive(listener(&PersonLayer::selectImage)));
}

void PersonLayer::selectImage(const std::string& path) { profile::uploadHeadPicture(path, showChange()); }

void PersonLayer::menuSelectAgeCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) XLayerManager::getInstance()->pushLayer();
}

profile::Changed PersonLayer::showChange() {
  // The reply can outlive the page, so the panel is held weakly and the message is shown either
  // way. When hadProfile is true, XMain has already taken the reply, so headPicture() reads the
  // updated profile.
  return [panel = engine::Weak<PersonLayer>(this)](const rapidjson::Value& data, bool hadProfile) {
    if (!XReadJson::isHave(data, "userinfo")) return;
    if (hadProfile && panel) panel->headSprite->changImg(profile::headPicture());
    XToast::show(XReadJson::getString_json(data, "message"));
  };
}

void PersonLayer::XOnEnter() {
  XBarScroll::XOnEnter();
  showCaptions();
}

void PersonLayer::showCaptions() {
  captionsShowValues = true;
  const auto show = [](Label* caption, const std::string& text) {
    // The caption may fill only the space between the left margin and the field at x 200.
    ui::setFittedText(*caption, text, kFieldLeft - theme::kMargin);
  };
  const UserInfo info = profile::shownProfile();
  show(sexCaption, "性别：" + profile::sexName(info.sex));
  show(truenameCaption, "真实姓名：" + info.truename);
  show(addressCaption, "详细地址：" + info.address);
  show(qqCaption, "QQ号码：" + info.qq);
  show(emailCaption, "电子邮箱：" + info.email);
  show(telCaption, "手机号码：" + info.tel);
}
