/*
 * Tracks the home page in root, the page in front in current, the pop-up in fragment and the kept
 * pages in stack. A new layer reports to loadLayer, which closes whatever holds its slot, so
 * pushLayer has to come first if the page in front is to be kept. popLayer undoes this: it closes
 * the pop-up, or else the current page, and uncovers the next one.
 */
#include "app/XLayerManager.h"

#include <utility>

#include "app/XLayer.h"
#include "app/XMain.h"
#include "net/Waiting.h"
#include "widgets/XToast.h"

namespace {

constexpr float kExitWindowSeconds = 3;

void cover(XLayer& page) {
  page.setVisible(false);
  page.XOnExit();
}

void uncover(XLayer& page) {
  page.setVisible(true);
  page.XOnEnter();
}

// The slot is emptied before the removal, so code that runs during it no longer finds the layer
// here.
void close(XLayer*& slot) {
  if (XLayer* layer = std::exchange(slot, nullptr)) layer->removeFromParent();
}

}  // namespace

XLayerManager* XLayerManager::getInstance() {
  if (!m_sMain) m_sMain = new XLayerManager;
  return m_sMain;
}

void XLayerManager::setRootLayer(XLayer* layer) {
  root = layer;
  current = nullptr;
}

void XLayerManager::pushLayer() {
  if (!current) return;
  // With current now null, the next loadLayer finds nothing to close in that slot and the kept
  // page survives.
  stack.push_back(std::exchange(current, nullptr));
  cover(*stack.back());
}

void XLayerManager::loadLayer(XLayer* layer) {
  if (layer == root) {
    uncover(*root);
    current = nullptr;
    return;
  }
  // A pop-up leaves the home page visible. A full page hides it and cancels a pending exit, so the
  // next back action closes that page instead of the app.
  if (root && !layer->isFrament && root->isVisible()) {
    cover(*root);
    exitArmed = false;
  }
  close(fragment);
  XLayer*& slot = layer->isFrament ? fragment : current;
  close(slot);
  slot = layer;
  layer->setVisible(true);
}

void XLayerManager::popLayer() {
  waiting::leaveAll();
  if (exitArmed) {
    XMain::getInstance()->closeApp();
    engine::director().end();
  } else if (fragment) {
    close(fragment);
  } else {
    closeCurrent();
  }
}

void XLayerManager::closeLayer(XLayer* layer) {
  // The pointer is only compared until it is found in a slot or the stack, so a layer that has
  // already gone from them is left alone.
  if (!layer) return;
  if (layer == fragment) {
    close(fragment);
  } else if (layer == current) {
    close(fragment);
    closeCurrent();
  } else if (std::erase(stack, layer) > 0) {
    // Something else is in front of a stacked page, so nothing is uncovered.
    layer->removeFromParent();
  }
}

void XLayerManager::closeCurrent() {
  close(current);
  if (!stack.empty()) {
    // It is the current page before it is told, because it may open another one at once.
    current = stack.back();
    erase(current);
    uncover(*current);
  } else if (root) {
    // A root that is already visible had no page over it, so this back action arms the exit and
    // another within 3 seconds ends the app. A hidden root is merely returned to.
    if (root->isVisible()) armExit();
    uncover(*root);
  }
}

void XLayerManager::armExit() {
  XToast::show("双击退出");
  exitArmed = true;
  root->scheduleOnce("DoubleClick", kExitWindowSeconds, [this] { exitArmed = false; });
}

void XLayerManager::popToRoot(bool show) {
  close(fragment);
  close(current);
  // The kept pages go without being uncovered, so none of them gets XOnEnter on the way.
  for (XLayer* page : std::exchange(stack, {})) page->removeFromParent();
  if (!root || root->isVisible() == show) return;
  show ? uncover(*root) : cover(*root);
}

XLayer* XLayerManager::frontLayer() const { return fragment ? fragment : current ? current : root; }

void XLayerManager::removeAllFarment() {
  std::erase_if(stack, [](const XLayer* layer) { return layer->isFrament; });
}
