// The customer's profile, a panel for navigation::wrap. A new head picture is uploaded at once; the other
// fields are sent together by the save button.
#pragma once

#include "app/XBarScroll.h"
#include "pages/user/Profile.h"
#include "store/Records.h"

class XEditBox;

class PersonLayer : public XBarScroll {
 public:
  static PersonLayer* create() { return engine::make<PersonLayer>(); }

  // A sex toggle; the marked one is the disabled one.
  XMenuLayer* createWithName(const std::string& name);
  void selectImage(const std::string& path);

  void XOnEnter() override;

  void menuSelectSexCallBack(XMenuNode* button, XTouchType type);
  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);
  void menuSelectImageCallBack(XMenuNode* button, XTouchType type);
  void menuSelectAgeCallBack(XMenuNode* button, XTouchType type);
  void menuSelectNameCallBack(XMenuNode* button, XTouchType type) { menuSelectAgeCallBack(button, type); }

 protected:
  void build() override;

 private:
  XLayer* sexRow();
  XLayer* headRow();
  void chooseSex(int sex);
  void showCaptions();
  void followProfile();
  // What the reply to a save or an upload does.
  profile::Changed showChange();

  // The profile as the page last showed it. A box that the customer has not changed since follows the shown
  // profile; one that they have keeps their text.
  UserInfo shown;
  XCircleSprite* headSprite = nullptr;
  Label* sexCaption = nullptr;
  Label* qqCaption = nullptr;
  Label* emailCaption = nullptr;
  Label* truenameCaption = nullptr;
  Label* telCaption = nullptr;
  Label* addressCaption = nullptr;
  XEditBox* qqBox = nullptr;
  XEditBox* emailBox = nullptr;
  XEditBox* truenameBox = nullptr;
  XEditBox* telBox = nullptr;
  XEditBox* addressBox = nullptr;
  XMenuLayer* femaleToggle = nullptr;
  XMenuLayer* maleToggle = nullptr;
  int chosenSex = profile::kNoSex;
  // The captions name the held values only once the page has been returned to.
  bool captionsShowValues = false;
  int pictureCounter = 0;
};
