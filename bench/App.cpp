#include "bench/App.h"

#include <set>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "pages/home/HomeCatsLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "platform/engine/Sprite.h"
#include "widgets/XCircleSprite.h"

namespace bench {
namespace {

// Longer than the launch picture or a toast stays.
constexpr float kRestSeconds = 4;
// A thousand downloads, on a busy machine and under the sanitizers.
constexpr float kFillSeconds = 240;

template <class T>
T* findShown(engine::Node* root, const std::string& what) {
  for (engine::Node* node : driver::shownNodes(root)) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
  }
  throw driver::Failure(what + " is not shown");
}

bool isShopSilent() { return engine::director().backend().http->underWay() == 0; }

}  // namespace

void require(bool condition, const std::string& complaint) {
  if (!condition) throw driver::Failure(complaint);
}

App::App() : Driver({.server = shop.baseUrl(), .dataDir = dataFolder.path()}) {
  start();
  wait(kRestSeconds);
  categories_ = findShown<HomeCatsLayer>(driver::frontNode(), "the home page");
  list_ = findShown<engine::ScrollView>(categories_, "the list");
}

void App::showRows(int count) {
  navigation::goHome();
  if (rowCount() != count) {
    catalogue_.setFirstPageRows(count);
    categories_->selectCats("1");
    waitUntil(isShopSilent, kFillSeconds);
  }
  list_->setOffset({0, (list_->height() - list_->getContainer()->height()) / 2});
  wait(kRestSeconds);
  requireRows(count);
}

void App::showUserCentre() {
  navigation::goHome();
  tap(pictures::kTabUser);
  if (!XMain::getInstance()->isLogin()) {
    tap(pictures::kSignInButton);
    tap("用户名");
    type(demo::kCustomerPhone);
    tap("密码");
    type(demo::kCustomerPassword);
    tap("登录", 2);
  }
  wait(kRestSeconds);
  require(XMain::getInstance()->isLogin(), "the customer is not signed in");
  auto* head = findShown<XCircleSprite>(driver::frontNode(), "the round head");
  require(findShown<engine::Sprite>(head, "the head picture")->hasTexture(), "the head picture is missing");
}

int App::rowCount() const { return static_cast<int>(list_->getContainer()->getChildren().size()); }

void App::requireRows(int count) const {
  std::set<std::string> files;
  for (engine::Node* node : driver::shownNodes(list_)) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->getContentSize() == LongCatalogue::kPictureSize) files.insert(sprite->getPicture());
  }
  require(rowCount() == count && std::ssize(files) == count, "rows or their pictures are missing");
}

void App::appendPage() {
  const float height = list_->getContainer()->height();
  categories_->loadNew();
  waitUntil([&] { return list_->getContainer()->height() > height; });
}

}  // namespace bench
