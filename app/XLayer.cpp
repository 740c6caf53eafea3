/*
 * Hands enter, exit and enable calls down through nested layers, runs the one-time set-up, and
 * keeps the background and the scrolling list in step with the layer. The first onEnter calls
 * joinScene and then build; later entries skip both. A list given to a layer reaches its child
 * layers at once, or when they are added.
 */
#include "app/XLayer.h"

#include <rapidjson/document.h>

#include <utility>

#include "app/Events.h"
#include "net/XReadJson.h"
#include "platform/engine/ScrollView.h"

// Visits direct children; deeper layers are reached because each visited method calls this again.
// Layers beneath a plain node are not reached, and an override that leaves out the base call ends
// the descent there.
template <class Visit>
void XLayer::forEachChildLayer(Visit visit) {
  for (Node* child : getChildren()) {
    if (auto* layer = dynamic_cast<XLayer*>(child)) visit(*layer);
  }
}

void XLayer::XOnExit() {
  forEachChildLayer([](XLayer& layer) { layer.XOnExit(); });
}

void XLayer::XOnEnter() {
  forEachChildLayer([](XLayer& layer) { layer.XOnEnter(); });
}

void XLayer::setEnabled(bool value) {
  enabled = value;
  forEachChildLayer([value](XLayer& layer) { layer.setEnabled(value); });
}

// There is only the one scene, so leaving it ends the run.
void XLayer::ClickBackButton() { engine::director().end(); }

void XLayer::onKeyReleased(engine::Key key) {
  if (key == engine::Key::Back && activityFlag) ClickBackButton();
}

void XLayer::setActivity(bool active) {
  scheduleOnce("setActivity", 0, [this, active] { active ? changeActivityTrue(0) : changeActivityFalse(0); });
}

void XLayer::onEnter() {
  Layer::onEnter();
  // The exchange sets the flag and returns its old value, so isReLoad() is already true while
  // joinScene and build run.
  if (std::exchange(reLoad, true)) return;
  joinScene();
  build();
}

void XLayer::setBackColor(Color color) {
  if (!background) background = add(ColorLayer::create(color, getContentSize()), {}, theme::kBackgroundZ);
  background->setColor(color);
}

void XLayer::removeAllChildren() {
  Layer::removeAllChildren();
  if (background) setBackColor(std::exchange(background, nullptr)->getColor().withAlpha(255));
}

void XLayer::setContentSize(Size size) {
  // An unchanged size tells nobody, so a listener that sets the same size again starts no second
  // round.
  if (size == getContentSize()) return;
  Layer::setContentSize(size);
  if (background) background->setContentSize(size);
  if (scrollView) engine::post(events::kScrollViewSizeChange, this);
  if (changeSizeListener) changeSizeListener();
}

void XLayer::onChildAdded(Node& child) {
  auto* layer = scrollView ? dynamic_cast<XLayer*>(&child) : nullptr;
  if (layer) layer->setScroll(static_cast<engine::ScrollView*>(scrollView.get()));
}

void XLayer::setScroll(engine::ScrollView* view) {
  scrollView = view;
  forEachChildLayer([view](XLayer& layer) { layer.setScroll(view); });
}

// The position is that of the anchor point, so the anchor's share of the size is taken off:
// position (100, 50), size 200 x 40 and anchor (0.5, 0.5) give the origin (0, 30).
Rect XLayer::rect() const {
  return {getPosition() - Vec2{width() * getAnchor().x, height() * getAnchor().y}, getContentSize()};
}

Rect XLayer::getBoundingBox() const {
  const auto* view = static_cast<const engine::ScrollView*>(scrollView.get());
  if (!view) return {{}, frame().size};
  return {view->getOffset() * -1, toParent().apply(Rect{{}, view->getContentSize()}).size};
}

bool XLayer::isInThisView(Vec2 point) const {
  return containsScenePoint(point) && (!scrollView || scrollView->containsScenePoint(point));
}

// The key "$name" is looked up as "name". Text that does not parse gives an empty string.
std::string XLayer::getValueByKey(const std::string& key) const {
  const std::string name = key.find('$') == std::string::npos ? key : key.substr(1);
  rapidjson::Document document;
  if (!XReadJson::getJsonRootValueByJsonData(jsonUserData, document)) return "";
  return XReadJson::getString_json(document, name.c_str());
}
