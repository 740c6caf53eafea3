// A scrolling list around one content layer. It shows the content from its top, keeps the rows in place
// when the content is resized, and asks for more rows when it is pulled past its end.
#pragma once

#include "app/XLayer.h"
#include "platform/engine/ScrollView.h"

class XScrollView : public XLayer, public engine::ScrollViewDelegate {
 public:
  using Direction = engine::ScrollView::Direction;

  // The list's window has the size that the list has when it first enters the scene.
  static XScrollView* create(Size size = engine::sceneSize()) { return engine::make<XScrollView>(size); }
  bool init(Size size);

  // Makes the layer the scrolled content.
  void addSpriteNames(XLayer* content);
  // The same for layers stacked from the first at the top.
  void addSpriteNames(const std::vector<XLayer*>& layers);
  void setLoadNewListener(const std::function<void()>& callback) { loadNewListener = callback; }
  // Told when the scrolling stops.
  void setScrollListener(const std::function<void(engine::ScrollView*)>& callback) {
    scrollEndListener = callback;
  }
  void setDirection(Direction value);

  // The offset is where the content's bottom-left corner lies in the window.
  float getScrollPostion() const { return getScrollViewendpoint().y; }
  void setScrollPostion(int y) { setScrollViewendpoint({0, static_cast<float>(y)}); }
  Vec2 getScrollViewendpoint() const { return innerScrollView ? innerScrollView->getOffset() : Vec2{}; }
  void setScrollViewendpoint(Vec2 offset);
  XLayer* getMyContainer() const;
  // Shows the content from its start.
  void refresh();
  void clearScrollView();
  void clean() {}
  void setTouchEnable(bool value);
  bool getTouchEnable() const { return false; }

  void setTag(int tag) override;
  void XOnExit() override;
  void XOnEnter() override;

  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewWillScrollEnd(engine::ScrollView* view) override;
  void scrollViewDidScrollEnd(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView*) override {}

 protected:
  void onEnter() override;
  void build() override;

 private:
  void keepPosition();
  void noteContentSize();
  void showFooter();

  engine::ScrollView* innerScrollView = nullptr;
  Direction direction = Direction::Vertical;
  std::shared_ptr<Node> pendingContent;
  Size lastContentSize;
  engine::Weak<XLayer> loadMoreFooter;
  std::function<void()> loadNewListener;
  std::function<void(engine::ScrollView*)> scrollEndListener;
};
