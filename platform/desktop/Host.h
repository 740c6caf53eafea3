// The desktop's host activity. It answers the app's JNI and social SDK calls in this process and keeps, as
// plain state, what a phone would show over the app; the window draws that state and the driver reads it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/HostCall.h"
#include "platform/desktop/InProcessJni.h"
#include "platform/desktop/SocialStandIn.h"
#include "platform/engine/Geometry.h"

namespace desktop {

class Host {
 public:
  // Fits the picture at `source` to that many pixels and saves it as `target`. False when it cannot.
  using FitPicture =
      std::function<bool(const std::string& source, const std::string& target, int width, int height)>;
  using Observer = std::function<void(const HostCall&)>;

  enum class Question { Picture, QQAccount, WeChatAccount };

  // Tells the customer what was handed over for a call, a payment or a share.
  struct Notice {
    std::string title;
    std::vector<std::string> lines;
  };

  // In design units.
  static constexpr float kStatusBarHeight = 40;

  // It is the engine's JNI environment for as long as it lives.
  explicit Host(FitPicture fitPicture);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host();

  // For engine::Backend::social.
  SocialStandIn& socialSdk() { return social_; }
  // Hears every host and social SDK call, after it has taken effect.
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // Lets the toast expire.
  void advance(float seconds);
  // Changes whenever any of the state below does.
  unsigned revision() const { return revision_; }

  // Nothing until the app has chosen one.
  std::optional<engine::Color> statusBarColor() const { return statusBarColor_; }
  // In the view's pixels; 0 while there is no view.
  int statusBarHeight() const;
  // Empty when there is none to show.
  const std::string& toast() const { return toast_; }

  std::optional<Question> question() const { return question_; }
  // Ends the question with a picture's path or an account identifier. False when the app was told nothing:
  // there is no question, the text is empty, or the picture cannot be used (which a toast then says).
  bool answer(const std::string& text);
  // Ends the question as a customer who backs out does: the app hears nothing.
  void dismiss();

  const std::optional<Notice>& notice() const { return notice_; }
  void closeNotice();

 private:
  struct PictureRequest {
    std::string fileName;
    int width = 0;
    int height = 0;
  };

  using Arguments = InProcessJni::Arguments;
  // A native method of the activity that takes one text.
  using Native = void (*)(JNIEnv*, jobject, jstring);

  void defineMethods();
  void defineQuery(const std::string& name, const std::string& signature, InProcessJni::Body body);
  void defineAction(const std::string& name, const std::string& signature,
                    std::function<void(const Arguments&)> action = nullptr);
  void callNative(Native native, const std::string& text);
  void report(const HostCall& call) const;
  void showToast(const std::string& text);
  void showNotice(Notice notice);
  void ask(Question question);
  std::optional<std::string> savePicture(const std::string& source) const;

  FitPicture fitPicture_;
  Observer observer_;
  InProcessJni jni_;
  SocialStandIn social_;
  unsigned revision_ = 0;
  std::optional<engine::Color> statusBarColor_;
  std::string toast_;
  float toastSecondsLeft_ = 0;
  std::optional<Question> question_;
  PictureRequest pictureRequest_;
  std::optional<Notice> notice_;
};

}  // namespace desktop
