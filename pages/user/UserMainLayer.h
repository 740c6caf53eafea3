// The user centre, the tab bar's last page: a header that greets the customer, over a grid of entries.
#pragma once

#include "app/Activity.h"
#include "widgets/XMenuNode.h"

class UserMainLayer : public Activity {
 public:
  // Rebuilds the header for whoever is signed in now.
  void refresh();
  // The look of the grid cell with that icon number.
  XLayer* createMenuLayer(int iconNumber) const;
  void selectImage(const std::string& path);
  void checkVersion() {}

  void XOnEnter() override;

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuLoginClickCallback(XMenuNode* button, XTouchType type);
  void menuUserInfoClickCallback(XMenuNode* button, XTouchType type);
  void menuSelectHeaderClickCallback(XMenuNode* button, XTouchType type);
  void menuRegisterClickCallback(XMenuNode* button, XTouchType type);

 protected:
  void onEnter() override;
  void build() override;

 private:
  void addGrid();
  void greetCustomer();
  void greetGuest();
  void addHeaderButtons();
  void refreshSoon();

  XLayer* contentLayer = nullptr;
  XLayer* headerLayer = nullptr;
  // The header's children.
  XMenuNode* loginButton = nullptr;
  XMenuNode* settingsButton = nullptr;
  XMenuNode* shareButton = nullptr;
  int pictureCounter = 0;
};
