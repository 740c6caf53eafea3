// The base of every page and of most widgets. It builds its content once, hears when its page is covered
// and uncovered, and knows the scrolling list that shows it. A new layer is as large as the window.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "app/EngineNames.h"
#include "app/Theme.h"

namespace engine {
class ScrollView;
}

class XLayer : public engine::Layer {
 public:
  static XLayer* create() { return engine::make<XLayer>(); }
  ~XLayer() override { exitFlag = true; }

  // The page stack sends these when a page is covered and when it is in front again. Like setEnabled,
  // they go down through the children that are XLayers.
  virtual void XOnExit();
  virtual void XOnEnter();
  virtual void setEnabled(bool value);
  virtual void ClickBackButton();
  // Whether a point of the scene lies on this layer, and inside the window of the list that shows it.
  virtual bool isInThisView(Vec2 point) const;

  bool isEnabled() const { return enabled; }
  // Whether the layer has entered the scene before.
  bool isReLoad() const { return reLoad; }
  bool isExit() const { return exitFlag; }
  void setIsFrament(bool value) { isFrament = value; }

  void setBackColor(Color color);
  void setContentSize(Size size) override;
  void setChangeSizeListner(const std::function<void()>& listener) { changeSizeListener = listener; }
  void removeAllChildren() override;
  Rect rect() const;
  Rect getBoundingBox() const;

  void setScroll(engine::ScrollView* view);
  void setIsScrollView(Size) {}
  void scrollMove() {}
  void scrollEnd() {}

  // A member of the JSON object in jsonUserData.
  std::string getValueByKey(const std::string& key) const;

  void setActivity(bool active);
  void changeActivityTrue(float) { activityFlag = true; }
  void changeActivityFalse(float) { activityFlag = false; }

  // Free text for the layer's creator.
  std::string jsonUserData;
  bool isFrament = false;

 protected:
  // Both run once, on the first entry into the scene and after the children's. A base class joins the
  // page stack or starts listening in the first; a page makes its content in the second.
  virtual void joinScene() {}
  virtual void build() {}

  // One of this layer's own operations as a callback: listener(&MyPage::menuClickCallback).
  template <class Owner, class... Args>
  std::function<void(Args...)> listener(void (Owner::*operation)(Args...)) {
    return [owner = static_cast<Owner*>(this), operation](Args... args) { (owner->*operation)(args...); };
  }

  void onEnter() override;
  void onChildAdded(Node& child) override;
  void onKeyReleased(engine::Key key) override;

  bool enabled = true;
  bool embeddedFlag = true;
  int userInt = 0;
  std::string tagString;

 private:
  template <class Visit>
  void forEachChildLayer(Visit visit);

  bool activityFlag = true;
  bool reLoad = false;
  std::atomic<bool> exitFlag = false;
  ColorLayer* background = nullptr;
  engine::Weak<Node> scrollView;
  std::function<void()> changeSizeListener;
};
