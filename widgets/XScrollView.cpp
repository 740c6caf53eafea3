/*
 * Wraps the engine's scroll view, which exists from build on. Content, direction and tag given
 * earlier are kept and applied there. Once content is in, lastContentSize records its size, and
 * keepPosition uses the difference to hold the view steady when the content grows or shrinks.
 * Scroll callbacks from the engine drive the loading footer and the listeners.
 */
#include "widgets/XScrollView.h"

#include <ranges>
#include <utility>

#include "app/Events.h"
#include "widgets/Layout.h"

namespace {

constexpr float kFooterHeight = 50;
constexpr float kFooterGap = 2;

}  // namespace

bool XScrollView::init(Size size) {
  if (!XLayer::init()) return false;
  setContentSize(size);
  return true;
}

void XScrollView::onEnter() {
  // The content may have changed size while this view was out of the scene.
  if (getMyContainer()) keepPosition();
  XLayer::onEnter();
}

void XScrollView::build() {
  innerScrollView = add(engine::ScrollView::create(getContentSize()));
  innerScrollView->setDelegate(this);
  innerScrollView->setDirection(direction);
  innerScrollView->setTag(getTag());
  listen(events::kScrollViewSizeChange, [this](XLayer* layer) {
    // The event can come from any layer, so others than the own content are ignored.
    if (layer == getMyContainer()) keepPosition();
  });
  if (pendingContent) addSpriteNames(static_cast<XLayer*>(std::exchange(pendingContent, nullptr).get()));
}

void XScrollView::addSpriteNames(XLayer* content) {
  if (!innerScrollView) {
    // Shared ownership keeps the content alive until build takes it over.
    pendingContent = content->shared_from_this();
    return;
  }
  content->setScroll(innerScrollView);
  innerScrollView->setContainer(content);
  noteContentSize();
  refresh();
}

void XScrollView::addSpriteNames(const std::vector<XLayer*>& layers) {
  XLayer* content = ui::box({width(), 0});
  ui::BottomUpStack stack{*content};
  // Stacking goes upwards, so the reversed order puts the first layer on top.
  for (XLayer* layer : std::views::reverse(layers)) stack.add(layer);
  // The box starts with height 0 and gets its real height here, before it is measured as content.
  stack.resizeOwner();
  addSpriteNames(content);
}

XLayer* XScrollView::getMyContainer() const {
  return innerScrollView ? dynamic_cast<XLayer*>(innerScrollView->getContainer()) : nullptr;
}

void XScrollView::setDirection(Direction value) {
  direction = value;
  if (innerScrollView) innerScrollView->setDirection(value);
}

void XScrollView::setScrollViewendpoint(Vec2 offset) {
  if (innerScrollView) innerScrollView->setOffset(offset);
}

void XScrollView::refresh() {
  const XLayer* content = getMyContainer();
  if (!content) return;
  const bool vertical = direction == Direction::Vertical;
  // Shows the top of the content: a view of 400 with content of 1000 gets the offset -600, and
  // content of 100 gets 300.
  setScrollViewendpoint({0, vertical ? innerScrollView->height() - content->height() : 0});
}

// The content's top edge (sideways: its right edge) stays where it is on the screen.
void XScrollView::keepPosition() {
  const Size size = getMyContainer()->getContentSize();
  // Content that grows from 1000 to 1300 shifts the offset by -300, say from -600 to -900.
  // Clamping then keeps it in range, which matters when content shrinks.
  const Vec2 shift = direction == Direction::Vertical ? Vec2{0, lastContentSize.height - size.height}
                                                      : Vec2{lastContentSize.width - size.width, 0};
  innerScrollView->setOffset(innerScrollView->clampOffset(innerScrollView->getOffset() + shift));
  noteContentSize();
}

void XScrollView::noteContentSize() {
  lastContentSize = getMyContainer()->getContentSize();
  if (direction == Direction::Vertical) {
    // Content that fits the view needs no dragging; sideways the setting is left alone.
    innerScrollView->setDraggable(innerScrollView->height() < lastContentSize.height);
  }
}

void XScrollView::clearScrollView() {
  if (XLayer* content = getMyContainer()) content->removeAllChildren();
}

void XScrollView::setTouchEnable(bool value) {
  enabled = value;
  if (XLayer* content = getMyContainer()) content->setEnabled(value);
}

void XScrollView::setTag(int tag) {
  // The inner view carries the same tag, so its delegate calls can be told apart by it.
  XLayer::setTag(tag);
  if (innerScrollView) innerScrollView->setTag(tag);
}

void XScrollView::XOnExit() {
  if (XLayer* content = getMyContainer()) content->XOnExit();
}

void XScrollView::XOnEnter() {
  if (XLayer* content = getMyContainer()) content->XOnEnter();
}

void XScrollView::scrollViewDidScroll(engine::ScrollView* view) {
  if (loadMoreFooter && view->getOffset().y <= 0) loadMoreFooter->removeFromParent();
}

void XScrollView::scrollViewWillScrollEnd(engine::ScrollView* view) {
  // A positive offset means the content's bottom edge has been pulled above the view's bottom
  // edge.
  if (view->getOffset().y <= 0 || !loadNewListener || !getMyContainer()) return;
  if (!loadMoreFooter) showFooter();
  loadNewListener();
}

void XScrollView::showFooter() {
  XLayer* footer = ui::box({width(), kFooterHeight}, theme::kWhite);
  footer->add(ui::label("正在拼命加载...", 32, theme::kText), footer->centre());
  // The footer goes to y = -50 - 2 = -52, below the content's bottom edge.
  loadMoreFooter = getMyContainer()->add(footer, {0, -kFooterHeight - kFooterGap});
}

void XScrollView::scrollViewDidScrollEnd(engine::ScrollView* view) {
  if (scrollEndListener) scrollEndListener(view);
}
