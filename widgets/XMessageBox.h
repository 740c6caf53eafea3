// The confirm dialog: a title over two buttons. It stays open after an answer, until its owner closes it.
// A touch outside its frame closes it without an answer.
#pragma once

#include "widgets/XMenuNode.h"
#include "widgets/XPushDialog.h"

class XMessageBox : public XPushDialog {
 public:
  static XMessageBox* create(const std::string& title, const std::string& okText,
                             const std::string& cancelText, std::function<void(bool)> callback) {
    return engine::make<XMessageBox>(title, okText, cancelText, std::move(callback));
  }
  bool init(const std::string& title, const std::string& okText, const std::string& cancelText,
            std::function<void(bool)> callback);

  void menuOKClickCallback(XMenuNode* button, XTouchType type);
  // After a cancel, neither button answers again.
  void menuCancelClickCallback(XMenuNode* button, XTouchType type);
  void closeCallBack() {}

 private:
  std::function<void(bool)> resultListener;
};
