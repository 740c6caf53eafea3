/*
 * Stacks the share panel from the bottom up: the caption lowest, then the QR code, the share
 * button and the illustration on top. The button goes through the static shareApp, which other
 * code can call without building a panel.
 */
#include "pages/user/ShareLayer.h"

#include "app/Pictures.h"
#include "bridge/ShareSDKSet.h"
#include "widgets/Layout.h"

void ShareLayer::shareApp() { ShareSDKSet::getInstance()->shareActivity("APP"); }

void ShareLayer::build() {
  setLayerTitle("分享APP");
  ui::BottomUpStack stack{*this};
  stack.add(ui::label("扫描二维码，APP下载", 30, theme::kText), 10);
  stack.add(Sprite::create(pictures::kShareQrCode), theme::kMargin);
  stack.add(ui::pictureButton(pictures::kShareButton, pictures::kShareButtonPressed,
                              listener(&ShareLayer::menuSelectClickCallBack)),
            theme::kMargin);
  stack.add(Sprite::create(pictures::kShareIllustration), theme::kMargin);
  stack.resizeOwner();
}

void ShareLayer::menuSelectClickCallBack(XMenuNode*, XTouchType type) {
  if (type == XTouchType::Tap) shareApp();
}
