/*
 * Starts the app against a local shop and drives it into repeatable states for measuring. The
 * constructor finds the home page and its list, which the later calls reuse. showRows and
 * showUserCentre reach a state, let it rest and then check it, so a wrong state throws instead of
 * being measured. askForNextPage and awaitReply belong together, in that order.
 */
#include "bench/App.h"

#include <chrono>
#include <set>
#include <thread>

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
// In the query of a page of the product list.
constexpr auto kPageAction = "a=cat_pros";

// Returns the first shown node of the type, and throws if there is none, so callers need no null
// check.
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

// Surroundings is the first base and so is built before Driver, whose options read the shop's
// address and the folder's path.
App::App() : Driver({.server = shop.baseUrl(), .dataDir = dataFolder.path()}) {
  start();
  wait(kRestSeconds);
  categories_ = findShown<HomeCatsLayer>(driver::frontNode(), "the home page");
  list_ = findShown<engine::ScrollView>(categories_, "the list");
  replies_ = std::make_unique<driver::HeldReplies>();
}

void App::showRows(int count) {
  navigation::goHome();
  // The list is loaded again only for another row count or picture folder; otherwise the rows
  // already there are used.
  if (rowCount() != count || listFolder_ != pictureFolder_) {
    listFolder_ = pictureFolder_;
    catalogue_.setFirstPageRows(count);
    categories_->selectCats("1");
    waitUntil(isShopSilent, kFillSeconds);
  }
  // The offset runs from 0 to the list's height less the container's. A list 800 high over rows
  // 3000 high gets (800 - 3000) / 2 = -1100, half of the -2200 at the far end.
  list_->setOffset({0, (list_->height() - list_->getContainer()->height()) / 2});
  wait(kRestSeconds);
  requireRows(count);
}

void App::showUserCentre() {
  navigation::goHome();
  tap(pictures::kTabUser);
  // An earlier call may have signed in already, and then the login form is skipped.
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
    // Row pictures are told apart from other sprites by their exact size, so pictureSize_ has to
    // match the folder in use. The set merges equal names: 20 rows with 19 different pictures fail
    // the check.
    if (sprite && sprite->getContentSize() == pictureSize_) files.insert(sprite->getPicture());
  }
  require(rowCount() == count && std::ssize(files) == count, "rows or their pictures are missing");
}

void App::askForNextPage() {
  // The hold is in place before the request goes out, so even an immediate reply is caught.
  replies_->hold(kPageAction);
  categories_->loadNew();
}

void App::awaitReply() {
  constexpr auto kPatience = std::chrono::seconds(30);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // No frame runs in this loop, so the app does nothing with the reply while it is awaited. The
  // release comes after its arrival, which leaves the time spent on the shop out of the next
  // frame.
  for (replies_->collect(); replies_->held() == 0; replies_->collect()) {
    require(std::chrono::steady_clock::now() < deadline, "the shop did not answer");
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  replies_->release(kPageAction);
}

}  // namespace bench
