/*
 * Registers C++ functions as the activity's Java methods, so the app's host calls run in this
 * process. Each call first runs its body, which may replace the toast, notice, question or status
 * bar colour and raise revision_, and is then reported to the observer. Replies travel the other
 * way: answer() ends the pending question and passes the text to one of the app's native
 * callbacks. One toast, notice and question are held at a time, so a newer one replaces the last.
 */
#include "platform/desktop/Host.h"

#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <utility>

#include "bridge/Natives.h"
#include "platform/engine/Director.h"
#include "platform/engine/Jni.h"

namespace desktop {
namespace {

constexpr float kToastSeconds = 2;
constexpr auto kPictureFolder = "Data";

// std::get throws when the argument holds another type, so index and type must fit the signature
// that the method was defined with. The reference lasts only as long as `arguments`.
const std::string& textAt(const InProcessJni::Arguments& arguments, int index) {
  return std::get<std::string>(arguments[index]);
}

int numberAt(const InProcessJni::Arguments& arguments, int index) { return std::get<int>(arguments[index]); }

engine::Size viewPixels() {
  const auto& view = engine::director().view();
  return view ? view->pixels : engine::Size{};
}

std::string payService(int payType) {
  switch (payType) {
    case 0:
      return "支付宝";
    case 1:
      return "微信支付";
    case 2:
      return "银联";
    default:
      return "未知";
  }
}

Host::Notice callNotice(const std::string& number) {
  return {"拨打电话", {"号码：" + number, "电脑版无法拨号，请用电话拨打。"}};
}

Host::Notice paymentNotice(const InProcessJni::Arguments& arguments) {
  // The order is that of PayOrder's parameters in defineMethods(): five texts at 0 to 4, then the
  // number at 5.
  enum { kSubject, kBody, kAmount, kTradeNumber, kNotifyUrl, kPayType };
  return {"付款信息",
          {"方式：" + payService(numberAt(arguments, kPayType)), "金额：¥" + textAt(arguments, kAmount),
           "名称：" + textAt(arguments, kSubject), "单号：" + textAt(arguments, kTradeNumber),
           "电脑版未接入支付服务，尚未扣款。"}};
}

// `content` is read as JSON. Text that does not parse leaves a null document, and a key that is
// missing or holds no string is skipped, so the notice may have nothing but its closing line.
Host::Notice shareNotice(const std::string& content) {
  rapidjson::Document json;
  json.Parse(content.c_str());
  Host::Notice notice{"分享内容", {}};
  for (const auto& [caption, key] :
       {std::pair{"标题：", "title"}, {"链接：", "url"}, {"图片：", "imagePath"}}) {
    if (json.IsObject() && json.HasMember(key) && json[key].IsString())
      notice.lines.push_back(std::string(caption) + json[key].GetString());
  }
  notice.lines.emplace_back("电脑版未接入社交平台，尚未发布。");
  return notice;
}

}  // namespace

Host::Host(FitPicture fitPicture)
    : fitPicture_(std::move(fitPicture)),
      jni_("com/pelmora/AppActivity"),
      social_([this](const HostCall& call) { report(call); },
              [this](const std::string& content) { showNotice(shareNotice(content)); }) {
  defineMethods();
  engine::jni::setCurrentEnv(&jni_);
}

// jni_ dies with the host, so the engine must not keep its address.
Host::~Host() { engine::jni::setCurrentEnv(nullptr); }

void Host::defineMethods() {
  const std::string text = "Ljava/lang/String;";

  defineQuery("getScreenHeight", "()I", [](const Arguments&) { return viewPixels().height; });
  defineQuery("getStatusHeight", "()I", [this](const Arguments&) { return statusBarHeight(); });
  defineAction("setNavigation", "(IIII)V", [this](const Arguments& rgba) {
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(numberAt(rgba, index)); };
    statusBarColor_ = {channel(0), channel(1), channel(2), channel(3)};
    ++revision_;
  });
  defineAction("ShowToast", "(" + text + ")V",
               [this](const Arguments& arguments) { showToast(textAt(arguments, 0)); });

  defineAction("Call", "(" + text + ")V",
               [this](const Arguments& arguments) { showNotice(callNotice(textAt(arguments, 0))); });
  defineAction("PayOrder", "(" + text + text + text + text + text + "I)V",
               [this](const Arguments& arguments) { showNotice(paymentNotice(arguments)); });

  defineAction("QQLogin", "()V", [this](const Arguments&) { ask(Question::QQAccount); });
  defineAction("WXLogin", "()V", [this](const Arguments&) { ask(Question::WeChatAccount); });
  defineAction("openImages", "(" + text + "II)V", [this](const Arguments& arguments) {
    pictureRequest_ = {textAt(arguments, 0), numberAt(arguments, 1), numberAt(arguments, 2)};
    ask(Question::Picture);
  });

  // A desktop has no telephone, address book, scanner or location: these are only reported.
  for (const char* name : {"endCall", "anserCall", "readContans", "QQLogout", "ZCode"})
    defineAction(name, "()V");
  defineAction("selectOutValue", "(Z)V");
  defineAction("ShowImage", "(II" + text + ")V");
  defineAction("getDistance", "(DDDD)F");
}

// Wraps the body so that the call is reported once the result is known. The wrapper may capture
// `this` because jni_ is a member and the host cannot be copied.
void Host::defineQuery(const std::string& name, const std::string& signature, InProcessJni::Body body) {
  jni_.define(name, signature, [this, name, body = std::move(body)](const Arguments& arguments) {
    const double result = body(arguments);
    HostCall call{name, {}};
    for (const auto& argument : arguments)
      call.arguments.push_back(std::visit([](const auto& value) { return argumentText(value); }, argument));
    report(call);
    return result;
  });
}

// A body has to give a number, so an action gives 0, which callStatic() drops for a void method.
// Without an action the call is still reported.
void Host::defineAction(const std::string& name, const std::string& signature,
                        std::function<void(const Arguments&)> action) {
  defineQuery(name, signature, [action = std::move(action)](const Arguments& arguments) {
    if (action) action(arguments);
    return 0;
  });
}

void Host::report(const HostCall& call) const {
  if (observer_) observer_(call);
}

int Host::statusBarHeight() const {
  // Until the app has named its design width, a scene unit is a pixel.
  const engine::Size scene = engine::sceneSize();
  // Scales the 40 design units by pixels per scene unit: a view 1080 pixels wide over a scene 720
  // wide gives 40 * 1080 / 720 = 60.
  return scene.isEmpty() ? 0
                         : static_cast<int>(std::lround(kStatusBarHeight * viewPixels().width / scene.width));
}

void Host::showToast(const std::string& text) {
  toast_ = text;
  toastSecondsLeft_ = kToastSeconds;
  ++revision_;
}

// The count runs on below zero while no toast is up, which does not matter because showToast()
// starts it afresh. Expiry shows an empty text, so the revision rises once and the next call finds
// nothing to clear.
void Host::advance(float seconds) {
  toastSecondsLeft_ -= seconds;
  if (!toast_.empty() && toastSecondsLeft_ <= 0) showToast({});
}

void Host::showNotice(Notice notice) {
  notice_ = std::move(notice);
  ++revision_;
}

void Host::closeNotice() {
  notice_.reset();
  ++revision_;
}

void Host::ask(Question question) {
  question_ = question;
  ++revision_;
}

void Host::dismiss() {
  question_.reset();
  ++revision_;
}

bool Host::answer(const std::string& text) {
  // The question ends first, because the app may ask the next one while it hears the answer.
  const std::optional<Question> question = question_;
  dismiss();
  if (!question || text.empty()) return false;

  if (question == Question::QQAccount) {
    callNative(Java_com_pelmora_AppActivity_QQLoginCallBack, text);
  } else if (question == Question::WeChatAccount) {
    callNative(Java_com_pelmora_AppActivity_WXLoginCallBack, text);
  } else if (const auto path = savePicture(text)) {
    callNative(Java_com_pelmora_AppActivity_SelectImage, *path);
  } else {
    showToast("无法使用这张图片，请换一张");
    return false;
  }
  return true;
}

// Has the chosen picture fitted to the size last asked for and gives the path of the result. Only
// the last part of the requested name counts: "a/b.png" is saved as b.png in the picture folder. A
// folder that already exists is no error to create_directories.
std::optional<std::string> Host::savePicture(const std::string& source) const {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(engine::files().writablePath()) / kPictureFolder;
  const std::string target = folder / fs::path(pictureRequest_.fileName).filename();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fitPicture_(source, target, pictureRequest_.width, pictureRequest_.height))
    return std::nullopt;
  return target;
}

void Host::callNative(Native native, const std::string& text) {
  // jni_ releases references only when a frame is popped, so without this one the text made below
  // would outlive the callback.
  const engine::jni::LocalFrame frame(jni_);
  native(&jni_, nullptr, engine::jni::makeText(jni_, text));
}

}  // namespace desktop
