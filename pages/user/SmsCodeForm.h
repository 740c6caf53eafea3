// What registration and password recovery share: a phone number, the code that the shop texts to it, and a
// password typed twice. The page closes when the shop accepts the form.
#pragma once

#include "app/XBarScroll.h"
#include "net/XHttpMsgDelegate.h"
#include "widgets/Forms.h"

class SmsCodeForm : public XBarScroll, public XHttpMsgDelegate {
 public:
  void menuGetCheckClickCallback(XMenuNode* button, XTouchType type);
  void menuRegisterClickCallback(XMenuNode* button, XTouchType type);
  // The agreement's box and link.
  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void menuRegisterOrderClickCallback(XMenuNode* button, XTouchType type);

  void getInfos(const std::string& text, const std::string& tag) override;

 protected:
  static constexpr auto kSubmitTag = "Register";
  enum class Agreement { NotAsked, Asked };

  void buildForm(const std::string& title, const std::string& submitCaption, Agreement agreement);
  // Called once the two passwords are alike. Its request carries kSubmitTag.
  virtual void submit() = 0;
  // Says what the shop answered, whichever page is in front; true when it agreed.
  static bool tell(const std::string& text);

  bool agreed = false;
  XEditBox* phoneBox = nullptr;
  XEditBox* codeBox = nullptr;
  XEditBox* passwordBox = nullptr;

 private:
  static XEditBox* createMyEditBox(const std::string& placeholder, const std::string& normal,
                                   const std::string& focused) {
    return ui::editBox(placeholder, normal, focused);
  }
  static XEditBox* addBox(ui::BottomUpStack& stack, const std::string& placeholder);
  void addAgreementRow(ui::BottomUpStack& stack);
  void addBoxes(ui::BottomUpStack& stack);

  // The countdown until another code may be asked for. No reply affects it.
  void beginGetCheck();
  void timer(float elapsed);
  void getCheckOver();
  void showCount();

  Sprite* agreeMark = nullptr;
  XMenuSprite* agreeBox = nullptr;
  XEditBox* confirmBox = nullptr;
  XMenuSprite* checkButton = nullptr;
  Sprite* checkCover = nullptr;
  int checkCount = 0;
};
