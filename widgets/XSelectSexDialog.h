// A dialog of two rows that reports 1 for "男" and 2 for "女". Its owner closes it.
#pragma once

#include "widgets/XMenuNode.h"
#include "widgets/XPushDialog.h"

class XSelectSexDialog : public XPushDialog {
 public:
  static constexpr int kMale = 1;
  static constexpr int kFemale = 2;

  static XSelectSexDialog* create(const std::function<void(int)>& callback) {
    return engine::make<XSelectSexDialog>(callback);
  }
  bool init(const std::function<void(int)>& callback);

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void closeCall() {}

 protected:
  void build() override;

 private:
  void addRow(const std::string& caption, int code, float y);

  std::function<void(int)> sexListener;
};
