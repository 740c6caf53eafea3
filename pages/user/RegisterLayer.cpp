/*
 * Sends the registration form, but only while the agreement is ticked.
 */
#include "pages/user/RegisterLayer.h"

#include "net/XHttp.h"
#include "widgets/XToast.h"

void RegisterLayer::submit() {
  if (!agreed) return XToast::show("请阅读注册协议");
  // The tag is what lets getInfos close the page on this reply.
  addMsgCallBackListener(XHttp::getInstance()->registe(phoneBox->getText(), passwordBox->getText(),
                                                       codeBox->getText(), kSubmitTag));
}
