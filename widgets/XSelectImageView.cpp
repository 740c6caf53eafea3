#include "widgets/XSelectImageView.h"

#include <utility>

#include "app/Events.h"
#include "app/Pictures.h"
#include "app/XMain.h"
#include "widgets/Layout.h"
#include "widgets/XDrawNode.h"

namespace {

constexpr auto kDoubleTapKey = "DoubleClick";
constexpr float kDoubleTapSeconds = 0.5f;
constexpr float kGap = 20;
constexpr int kPickedWidth = 320;
constexpr int kPickedHeight = 240;

}  // namespace

bool XSelectImageView::init() {
  if (!XLayer::init()) return false;
  listenForTouches(engine::TouchMode::Share);
  addButton =
      add(ui::pictureButton(pictures::kAddPicture, listener(&XSelectImageView::menuSelectClickCallback)));
  addButton->setTag(0);
  refreshView();
  return true;
}

void XSelectImageView::onEnter() {
  XLayer::onEnter();
  refreshView();
}

// The next strip picks into the same file names.
void XSelectImageView::onExit() {
  XLayer::onExit();
  for (const std::string& path : pickedFiles) engine::director().textures().forget(path);
}

void XSelectImageView::setImageList(const std::vector<std::string>& urls) {
  // A copy, because the caller may hand back this strip's own list.
  const std::vector<std::string> entries = urls;
  removeTimer();
  lastPicked.clear();
  imageList.clear();
  for (Sprite* picture : std::exchange(imageNodes, {})) picture->removeFromParent();
  for (const std::string& url : entries) {
    XDrawNode* picture = XDrawNode::create(url, true);
    picture->setImgSize({kPictureSide, kPictureSide});
    imageList.push_back(url);
    showNewestEntry(picture);
  }
  refreshView();
  engine::post(events::kScrollViewSizeChange, this);
}

void XSelectImageView::setMenuTouchEnable(bool value) {
  menuTouchEnable = value;
  addButton->setEnabled(value);
}

void XSelectImageView::menuSelectClickCallback(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  XMain::getInstance()->openImages(std::to_string(++pickCount) + ".png",
                                   whileAlive(listener(&XSelectImageView::selectCallBack)), kPickedWidth,
                                   kPickedHeight);
}

void XSelectImageView::selectCallBack(const std::string& path) {
  if (path.empty()) return;
  imageList.push_back(path);
  pickedFiles.push_back(path);
  lastPicked = path;
  scheduleOnce("selectCallBack", 0, [this] { addCallBackImage(0); });
}

void XSelectImageView::addCallBackImage(float) {
  Sprite* picture = Sprite::create(std::exchange(lastPicked, ""));
  if (!picture->hasTexture()) return;
  picture->setScale({kPictureSide / picture->width(), kPictureSide / picture->height()});
  showNewestEntry(picture);
  refreshView();
}

void XSelectImageView::showNewestEntry(Sprite* picture) {
  picture->setTag(static_cast<int>(imageList.size()) - 1);
  imageNodes.push_back(add(picture));
}

void XSelectImageView::removePicture(Sprite* picture) {
  const int index = picture->getTag();
  imageList.erase(imageList.begin() + index);
  std::erase(imageNodes, picture);
  for (Sprite* other : imageNodes) {
    if (other->getTag() > index) other->setTag(other->getTag() - 1);
  }
  picture->removeFromParent();
  removeTimer();
  refreshView();
}

void XSelectImageView::refreshView() {
  constexpr float kMiddle = kPictureSide / 2;
  float right = 0;
  for (Sprite* picture : imageNodes) {
    right += kGap + kPictureSide;
    picture->setPosition({right - kMiddle, kMiddle});
  }
  addButton->setPosition({right + kGap + addButton->centre().x, kMiddle});
  addButton->setVisible(!isShowView);
  setContentSize({isShowView ? right : addButton->frame().right(), kPictureSide});
}

Sprite* XSelectImageView::getItemForTouch(const Touch& touch) const {
  for (Sprite* picture : imageNodes) {
    if (picture->isVisible() && picture->containsScenePoint(touch.location)) return picture;
  }
  return nullptr;
}

bool XSelectImageView::onTouchBegan(const Touch& touch) {
  if ((isShowView && !menuTouchEnable) || !isInThisView(touch.location)) return false;
  Sprite* picture = getItemForTouch(touch);
  if (!picture) {
    removeTimer();
  } else if (picture == firstTouched) {
    secondTouched = picture;
  } else {
    firstTouched = picture;
    secondTouched = nullptr;
    addTimer();
  }
  return picture != nullptr;
}

void XSelectImageView::onTouchEnded(const Touch& touch) {
  if (containsScenePoint(touch.location)) {
    const Sprite* picture = getItemForTouch(touch);
    if (!picture) return;
    if (picture != firstTouched) return removeTimer();
  }
  if (secondTouched) removePicture(secondTouched);
}

void XSelectImageView::addTimer() {
  if (timerArmed) removeTimer();
  timerArmed = true;
  scheduleOnce(kDoubleTapKey, kDoubleTapSeconds, [this] { timer(kDoubleTapSeconds); });
}

void XSelectImageView::removeTimer() {
  unschedule(kDoubleTapKey);
  timer(0);
}

void XSelectImageView::timer(float) {
  timerArmed = false;
  firstTouched = secondTouched = nullptr;
}

Sprite* XSelectImageView::getSpriteByData(const std::string& bytes) {
  Sprite* picture = Sprite::create();
  picture->setTexture(engine::makeTexture(bytes));
  return picture->hasTexture() ? picture : nullptr;
}
