/*
 * Sets the title and has ui::showFile fill the page from register.html.
 */
#include "pages/user/RegisterInfo.h"

#include "widgets/WebBody.h"

void RegisterInfo::build() {
  setLayerTitle("注册协议");
  ui::showFile(*this, "register.html");
}
