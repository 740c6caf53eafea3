/*
 * Puts pages and pop-ups straight into the running scene and leaves the stack to XLayerManager,
 * which pages reach through joinScene(). That is why push() calls pushLayer() before it adds the
 * new page.
 */
#include "app/Navigation.h"

#include "app/XBarActivity.h"
#include "app/XBarScroll.h"
#include "app/XLayerManager.h"

namespace navigation {

void push(XLayer* page) {
  if (!page) return;
  XLayerManager::getInstance()->pushLayer();
  replace(page);
}

void replace(XLayer* page) { engine::director().runningScene()->addChild(page); }

void wrap(XBarScroll* panel) {
  if (!panel) return;
  auto* page = engine::make<XBarActivity>();
  page->addToScroll(panel);
  push(page);
}

void popUp(XLayer* fragment) { engine::director().runningScene()->addChild(fragment); }

void pop() { XLayerManager::getInstance()->popLayer(); }

void close(XLayer* layer) {
  // Climbs from a nested layer to the child of the scene that holds it. A layer that has left the
  // scene ends at null.
  Node* page = layer;
  while (page && page->getParent() != engine::director().runningScene()) page = page->getParent();
  XLayerManager::getInstance()->closeLayer(dynamic_cast<XLayer*>(page));
}

void goHome() { XLayerManager::getInstance()->popToRoot(true); }

void restartAt(XLayer* page) {
  XLayerManager::getInstance()->popToRoot(page == nullptr);
  replace(page);
}

}  // namespace navigation
