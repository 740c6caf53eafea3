/*
 * Shows the settings as rows stacked from the bottom up, so the row added last stands at the top.
 * Each row carries its Row value as its tag, and one callback switches on that tag to act or to
 * open a page. The cache size is measured when the panel is built and again after clearing.
 */
#include "pages/user/UserSetLayer.h"

#include <cstdint>

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/SearchFileDir.h"
#include "app/Utils.h"
#include "app/XMain.h"
#include "net/XHttp.h"
#include "net/XReadJson.h"
#include "pages/user/AboutUsLayer.h"
#include "pages/user/ChangePwdLayer.h"
#include "pages/user/HelpCenter.h"
#include "pages/user/LoginLayer.h"
#include "widgets/Forms.h"
#include "widgets/XToast.h"

namespace {

constexpr float kRowGap = 5;
constexpr float kGapAboveButton = 45;

// Adds up the lengths of the files found, not the disk blocks they take; an empty list gives 0.
std::int64_t cacheBytes() {
  std::vector<FileAttributeInfo> entries;
  SearchFileDir::searchFileList(XHttp::pictureCacheFolder(), entries, {"*.*"}, /*dirsOnly=*/false);
  std::int64_t total = 0;
  for (const FileAttributeInfo& entry : entries) total += entry.status.st_size;
  return total;
}

// Changes the unit only above 1024 kilobytes: 1048576 bytes are still 1024 KB, while 3145728 bytes
// make 3072 kilobytes and so 3 M.
std::string sizeText(std::int64_t bytes) {
  constexpr double kKilo = 1024;
  const double kilobytes = static_cast<double>(bytes) / kKilo;
  return kilobytes > kKilo ? Utils::formatPrice(kilobytes / kKilo) + "M"
                           : Utils::formatPrice(kilobytes) + "KB";
}

}  // namespace

void UserSetLayer::build() {
  setLayerTitle("设置");
  ui::BottomUpStack stack{*this};
  stack.add(ui::captionButton(pictures::kLoginButton, pictures::kLoginButtonPressed, "退出登录",
                              listener(&UserSetLayer::menuSelectClickQuitCallBack)),
            kGapAboveButton);
  stack.add(row("更改密码", ChangePassword), kRowGap);
  stack.add(row("帮助中心", Help), kRowGap);
  stack.add(row("关于我们", About), kRowGap);
  ui::addRowValue(*stack.add(row("版本信息", Version), kRowGap), XMain::getInstance()->getVersion());
  // The label starts empty and is filled by reload() below, which needs this pointer to be set.
  cacheSizeLabel = ui::addRowValue(*stack.add(row("清除缓存", ClearCache)), "");
  stack.resizeOwner();
  reload();
}

XMenuLayer* UserSetLayer::row(const std::string& caption, Row tag) {
  XMenuLayer* button = ui::chevronRow(caption, listener(&UserSetLayer::menuSelectClickCallBack), tag);
  ui::addBottomLine(*button);
  return button;
}

void UserSetLayer::reload() { cacheSizeLabel->setText(sizeText(cacheBytes())); }

void UserSetLayer::menuSelectClickCallBack(XMenuNode* button, XTouchType type) {
  if (type != XTouchType::Tap) return;
  switch (button->getTag()) {
    case ClearCache:
      SearchFileDir::clearPath(XHttp::pictureCacheFolder());
      // Measures again instead of assuming zero, so the label shows whatever is still in the
      // folder.
      return reload();
    case Version:
      // The answer comes later, to replaceData().
      return addMsgCallBackListener(XHttp::getInstance()->checkVersion());
    case About:
      return navigation::push(engine::make<AboutUsLayer>());
    case Help:
      return navigation::push(engine::make<HelpCenter>());
    case ChangePassword:
      if (!XMain::getInstance()->isLogin()) return XToast::show("请先登录");
      return navigation::wrap(ChangePwdLayer::create());
  }
}

void UserSetLayer::replaceData(const rapidjson::Value& data, XReadJson*, const std::string& /*tag*/) {
  // Compares the two texts for equality, without ranking the numbers; equal versions bring no
  // message.
  if (XReadJson::getString_json(data, "version") != XMain::getInstance()->getVersion()) {
    XToast::show("您有新的版本需要更新");
  }
}

void UserSetLayer::menuSelectClickQuitCallBack(XMenuNode*, XTouchType type) {
  if (type != XTouchType::Tap) return;
  // Logs out before the login page is created. That page then replaces this one instead of being
  // put on top of it, and is told not to log in by itself.
  XMain::getInstance()->quitSystem();
  XToast::show("注销成功");
  navigation::replace(LoginLayer::create(/*noAutoLogin=*/true, true));
}
