/*
 * Draws the entry grid and the header of the page and answers their taps. The grid is built once
 * from a table; a tap brings back the button's tag, which leads to the same table entry, where
 * access is checked before the page opens. The header is thrown away and rebuilt by refresh() from
 * the login state of that moment. Login changes, profile changes and entering the page all lead to
 * that rebuild through refreshSoon().
 */
#include "pages/user/UserMainLayer.h"

#include <array>

#include "app/Events.h"
#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XLayerManager.h"
#include "app/XMain.h"
#include "app/XNavigationBar.h"
#include "pages/home/ActivitysLayer.h"
#include "pages/home/PickUpPage.h"
#include "pages/shop/OrderLayer.h"
#include "pages/user/BalanceLayer.h"
#include "pages/user/HelpCenter.h"
#include "pages/user/LoginLayer.h"
#include "pages/user/MyCollectLayer.h"
#include "pages/user/PersonLayer.h"
#include "pages/user/Profile.h"
#include "pages/user/RegisterLayer.h"
#include "pages/user/ServiceHotlineLayer.h"
#include "pages/user/ShareLayer.h"
#include "pages/user/UserSetLayer.h"
#include "widgets/XScrollView.h"
#include "widgets/XToast.h"

namespace {

using navigation::push;
using navigation::wrap;

// Checked only at the tap: a guest sees the SignedIn entries in the grid too.
enum class Access { Everyone, SignedIn };

struct Entry {
  const char* icon;
  const char* caption;
  Access access;
  // A plain function pointer, so the lambdas in the table must capture nothing. That also lets the
  // table be constexpr, and no page is created before the tap.
  void (*open)();
};

// Row by row. A cell's tag is its index here.
constexpr std::array<Entry, 9> kEntries{{
    {pictures::kGridOrders, "我的订单", Access::SignedIn,
     [] { push(OrderLayer::create(OrderStatus::Unpaid)); }},
    {pictures::kGridBalance, "账户余额", Access::SignedIn, [] { wrap(BalanceLayer::create()); }},
    {pictures::kGridFavourites, "我的收藏", Access::Everyone, [] { push(MyCollectLayer::create()); }},
    {pictures::kGridProfile, "个人资料", Access::SignedIn, [] { wrap(PersonLayer::create()); }},
    {pictures::kGridPromotions, "活动公告", Access::SignedIn, [] { wrap(ActivitysLayer::create()); }},
    {pictures::kGridShare, "分享APP", Access::Everyone, [] { wrap(ShareLayer::create()); }},
    {pictures::kGridHelp, "帮助中心", Access::Everyone, [] { push(engine::make<HelpCenter>()); }},
    {pictures::kGridPickUp, "自提点管理", Access::SignedIn,
     [] { push(PickUpPage::forStoredChoice(PickUpPage::Type::InOptionManager)); }},
    {pictures::kGridHotline, "客服热线", Access::SignedIn, [] { push(engine::make<ServiceHotlineLayer>()); }},
}};

// Icon numbers run on from here in table order: index 0 has number 24, index 8 has 32.
constexpr int kFirstIconNumber = 24;
constexpr int kColumns = 3;
// The two header buttons share one callback with the grid, so their tags must stay clear of the
// table's indices.
constexpr int kSettingsTag = 99;
constexpr int kShareTag = 100;
constexpr int kTabBarZ = 2;
constexpr float kHeaderInset = 40;
constexpr float kHeaderFontSize = 32;

bool isSignedIn() { return XMain::getInstance()->isLogin(); }

// A guest gets the toast instead, and the entry's page is not even created.
void openEntry(const Entry& entry) {
  if (entry.access == Access::SignedIn && !isSignedIn()) return XToast::show("亲，您还没有登录哦");
  entry.open();
}

}  // namespace

// The header is brought up to date before the base class handles the entering.
void UserMainLayer::onEnter() {
  if (isReLoad()) refresh();
  Activity::onEnter();
}

// The order matters: contentLayer has to exist before addGrid() and refresh() add to it, and the
// content's height can be read only once refresh() has set headerLayer.
void UserMainLayer::build() {
  setBackColor(theme::kBackdrop);
  contentLayer = XLayer::create();
  addGrid();
  refresh();
  // The header is the uppermost part, so its top edge is the height of the whole content. Later
  // refreshes need not repeat this, because the header takes its size from the same picture each
  // time.
  contentLayer->setContentSize({width(), headerLayer->frame().top()});
  // A login or a profile may arrive while the page is shown.
  listen(events::kLoginChange, [this] { refreshSoon(); });
  listen(events::kProfileChange, [this] { refreshSoon(); });

  // The scroll view fills what the bar leaves: with a page 1000 high and a bar of 100, it is 900
  // high and starts at 100.
  const float barTop = add(XNavigationBar::create(BarTag::UserCentre), {}, kTabBarZ)->height();
  add(XScrollView::create({width(), height() - barTop}), {0, barTop})->addSpriteNames(contentLayer);
}

void UserMainLayer::addGrid() {
  XLayer* grid = contentLayer->add(ui::row(width()));
  const float side = width() / kColumns;
  for (int i = 0; i < std::ssize(kEntries); ++i) {
    // The cell's top left corner, with y growing upwards. In a grid 600 wide and high, side is 200
    // and i = 5 gives column 2, row 1: the corner is (400, 400) and the button's centre (500,
    // 300).
    const Vec2 corner{static_cast<float>(i % kColumns) * side,
                      grid->height() - static_cast<float>(i / kColumns) * side};
    // The index becomes the tag by which menuSelectClickCallback() finds the entry again.
    grid->add(ui::button(createMenuLayer(kFirstIconNumber + i),
                         listener(&UserMainLayer::menuSelectClickCallback), i),
              corner + Vec2{side / 2, -side / 2});
  }
  ui::addBottomLine(*grid);
  // Draws the inner lines only. One value serves both directions because the grid is as high as it
  // is wide; it is cut to a whole number, so a width of 640 gives lines at 213 and 426.
  for (int k = 1; k < kColumns; ++k) {
    const float at = std::trunc(static_cast<float>(k) * side);
    ui::addLine(*grid, {0, at}, {grid->width(), at});
    ui::addLine(*grid, {at, 0}, {at, grid->height()});
  }
}

XLayer* UserMainLayer::createMenuLayer(int iconNumber) const {
  // at() throws for a number outside the table. One below kFirstIconNumber wraps to a huge index
  // and throws as well.
  const Entry& entry = kEntries.at(static_cast<std::size_t>(iconNumber - kFirstIconNumber));
  const float side = width() / kColumns;
  XLayer* cell = ui::box({side, side});
  const Sprite* icon = cell->add(Sprite::create(entry.icon), {side / 2, side - theme::kMargin}, anchor::kTop);
  // Centres the caption in the height that the icon leaves over: with a side of 200 and an icon 80
  // high, at 60.
  cell->add(ui::label(entry.caption, 28, theme::kText), {side / 2, (side - icon->height()) / 2});
  return cell;
}

// Removing the old header takes its children along, so the pointers to its buttons have to be
// renewed here. The first call, from build(), finds no header to remove.
void UserMainLayer::refresh() {
  if (headerLayer) headerLayer->removeFromParent();
  // Only a guest's header sets this again; addHeaderButtons() replaces the other two pointers in
  // either case.
  loginButton = nullptr;

  Sprite* picture = Sprite::create(pictures::kUserHeader);
  // The grid below is a square.
  headerLayer = contentLayer->add(ui::box(picture->getContentSize()), {0, std::trunc(width())});
  headerLayer->add(picture, headerLayer->centre());
  isSignedIn() ? greetCustomer() : greetGuest();
  addHeaderButtons();
}

void UserMainLayer::greetCustomer() {
  const Vec2 middle = headerLayer->centre();
  XMenuNode* head =
      profile::headButton(profile::headSprite(), listener(&UserMainLayer::menuUserInfoClickCallback));
  // Raised by half its height, so that the lower edge of the head lies on the middle of the
  // header.
  headerLayer->add(head, middle + Vec2{0, head->height() / 2});

  // Two labels, because the name of a social account can be wider than the page.
  constexpr Vec2 kLine{0, kHeaderFontSize * engine::kLineHeight};
  // Labels are placed by their centres, hence the half line. If a line were 40 high, the two would
  // be centred 60 and 100 below the middle.
  const Vec2 firstLine = middle - Vec2{0, kHeaderInset} - kLine * 0.5f;
  headerLayer->add(ui::fittedLabel(XMain::getInstance()->getUserName(), kHeaderFontSize, theme::kText,
                                   width() - 2 * kHeaderInset),
                   firstLine);
  headerLayer->add(ui::label("欢迎来到Pelmora～", kHeaderFontSize, theme::kText), firstLine - kLine);
}

void UserMainLayer::greetGuest() {
  const Vec2 middle = headerLayer->centre();
  const Sprite* head = headerLayer->add(Sprite::create(pictures::kGuestHead), middle);
  headerLayer->add(ui::label("欢迎来到Pelmora……", kHeaderFontSize, theme::kGreen),
                   {middle.x, head->frame().bottom() - 10}, anchor::kTop);
  loginButton = ui::pictureButton(pictures::kSignInButton, pictures::kSignInButtonPressed,
                                  listener(&UserMainLayer::menuLoginClickCallback));
  // Half the button's height is added so that its lower edge, not its centre, is kMargin above the
  // header's bottom.
  headerLayer->add(loginButton, {middle.x, theme::kMargin + loginButton->height() / 2});
}

void UserMainLayer::addHeaderButtons() {
  const XMenuListener callback = listener(&UserMainLayer::menuSelectClickCallback);
  // Both buttons hang from this height by their top corners, so their own heights do not matter.
  const float top = headerLayer->height() - XMain::getInstance()->getSystemPosY() - theme::kMargin;
  settingsButton = ui::rowButton(ui::iconAndText(pictures::kGear, ui::label("设置", kHeaderFontSize), 10),
                                 callback, kSettingsTag);
  headerLayer->add(settingsButton, {kHeaderInset, top}, anchor::kTopLeft);
  shareButton = ui::rowButton(Sprite::create(pictures::kShareApp), callback, kShareTag);
  headerLayer->add(shareButton, {width() - kHeaderInset, top}, anchor::kTopRight);
}

// Puts the rebuild off to the scheduler, so that the header and its buttons are not torn down
// inside the handler that asks for it.
void UserMainLayer::refreshSoon() { scheduleOnce("Nextscene", 0, listener(&UserMainLayer::refresh)); }

void UserMainLayer::XOnEnter() {
  Activity::XOnEnter();
  refreshSoon();
}

// Serves the grid and both header buttons. The two fixed tags are tried first, and a tag that fits
// nothing is ignored.
void UserMainLayer::menuSelectClickCallback(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  const int tag = button->getTag();
  if (tag == kSettingsTag) return wrap(UserSetLayer::create());
  if (tag == kShareTag) return ShareLayer::shareApp();
  if (tag >= 0 && tag < std::ssize(kEntries)) openEntry(kEntries[static_cast<std::size_t>(tag)]);
}

void UserMainLayer::menuLoginClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) push(LoginLayer::create(false, true));
}

void UserMainLayer::menuUserInfoClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // The counter is raised before use, so each pick on this page passes a new number, beginning
  // with 1.
  profile::pickHeadPicture(++pictureCounter, whileAlive(listener(&UserMainLayer::selectImage)));
}

void UserMainLayer::selectImage(const std::string& path) {
  // The header follows the held profile by itself.
  profile::uploadHeadPicture(path, [](const auto&, bool) {});
}

void UserMainLayer::menuSelectHeaderClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  isSignedIn() ? XLayerManager::getInstance()->pushLayer() : XToast::show("请先登录");
}

void UserMainLayer::menuRegisterClickCallback(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) wrap(engine::make<RegisterLayer>());
}
