/*
 * Shows a rating as two rows of picture buttons, grey and lit, laid over each other. Each star's
 * tag is its place, 1 to 5, and refresh compares the tags with the rating, so that one star of
 * each pair is visible and enabled. A tap makes the star's tag the new rating.
 */
#include "widgets/StarListLayer.h"

#include "app/Pictures.h"
#include "widgets/Layout.h"

namespace {

constexpr int kStars = 5;

void offer(XMenuNode& star, bool offered) {
  star.setVisible(offered);
  star.setEnabled(offered);
}

}  // namespace

bool StarListLayer::init() {
  if (!XLayer::init()) return false;
  greyStars = addStars(pictures::kStarOff);
  litStars = addStars(pictures::kStarOn);
  refresh();
  setContentSize({litStars.back()->frame().right(), litStars.back()->height()});
  return true;
}

std::vector<XMenuNode*> StarListLayer::addStars(const std::string& picture) {
  std::vector<XMenuNode*> stars;
  for (int index = 0; index < kStars; ++index) {
    XMenuNode* star = ui::pictureButton(picture, listener(&StarListLayer::menuSelectClickCallback));
    star->setTag(index + 1);
    stars.push_back(add(star, star->centre() + Vec2{static_cast<float>(index) * star->width(), 0}));
  }
  return stars;
}

void StarListLayer::refresh() {
  // With a rating of 3, grey stars 4 and 5 and lit stars 1 to 3 are offered.
  for (XMenuNode* star : greyStars) offer(*star, star->getTag() > selectIndex);
  for (XMenuNode* star : litStars) offer(*star, star->getTag() <= selectIndex);
}

void StarListLayer::setShow(int stars) {
  selectIndex = stars;
  refresh();
  // The layer itself is switched off, because refresh leaves the visible stars enabled.
  setEnabled(false);
}

void StarListLayer::menuSelectClickCallback(XMenuNode* star, XTouchType type) {
  if (type != XTouchType::Tap) return;
  selectIndex = star->getTag();
  refresh();
}
