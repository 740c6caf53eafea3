#include "widgets/XToast.h"

#include "app/Iconv.h"
#include "bridge/SystemJNI.h"

void XToast::show(const std::string& text, ShowTimeType) {
  SystemJNI::getInstance()->showToast(Iconv::gbk2utf8(text.c_str()));
}
