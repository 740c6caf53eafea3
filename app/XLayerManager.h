// The page stack. Every page is a layer of the one scene; this class knows which is in front, hides the
// ones under it, removes the closed ones and runs the double-back exit. See also app/Navigation.h.
#pragma once

#include <vector>

class XLayer;

class XLayerManager {
 public:
  static XLayerManager* getInstance();

  void setRootLayer(XLayer* layer);
  // Keeps the page in front, hidden, so that back from the next page returns to it.
  void pushLayer();
  // Called by a page or pop-up on its first entry into the scene.
  void loadLayer(XLayer* layer);
  // The back action.
  void popLayer();
  // Closes this page or pop-up and nothing else, wherever it is by now; nothing if it is gone. For
  // whatever closes a page later than the tap that asked for it.
  void closeLayer(XLayer* layer);
  void popToRoot(bool show);

  // The pop-up, or else the page in front; null before the home page exists.
  XLayer* frontLayer() const;
  XLayer* getLastLayer() const { return stack.empty() ? nullptr : stack.back(); }
  // Whether the next back action ends the app.
  bool isExitArmed() const { return exitArmed; }
  void removeFarment() { fragment = nullptr; }
  void erase(XLayer* layer) { std::erase(stack, layer); }
  void removeLayer(XLayer* layer) { erase(layer); }
  void removeAllFarment();
  void replaceLayer(XLayer*) {}

 private:
  void closeCurrent();
  void armExit();

  static inline XLayerManager* m_sMain = nullptr;

  std::vector<XLayer*> stack;
  XLayer* fragment = nullptr;
  XLayer* current = nullptr;
  XLayer* root = nullptr;
  bool exitArmed = false;
};
