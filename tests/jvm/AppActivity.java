package com.pelmora;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** The host activity's side of the bridge, as a phone would declare it. It only writes its calls down. */
public class AppActivity {
  private static final List<String> calls = new ArrayList<>();

  static {
    System.loadLibrary("pelmora");
  }

  public static void Call(String number) { record("Call", number); }
  public static void selectOutValue(boolean value) { record("selectOutValue", value); }
  public static void endCall() { record("endCall"); }
  public static void anserCall() { record("anserCall"); }
  public static void ShowToast(String text) { record("ShowToast", text); }
  public static void ShowImage(int first, int second, String text) { record("ShowImage", first, second, text); }
  public static void readContans() { record("readContans"); }
  public static void setNavigation(int r, int g, int b, int a) { record("setNavigation", r, g, b, a); }
  public static void QQLogin() { record("QQLogin"); }
  public static void WXLogin() { record("WXLogin"); }
  public static void QQLogout() { record("QQLogout"); }
  public static void ZCode() { record("ZCode"); }
  public static void openImages(String name, int width, int height) { record("openImages", name, width, height); }

  public static void PayOrder(
      String subject, String body, String amount, String tradeNumber, String notifyUrl, int payType) {
    record("PayOrder", subject, body, amount, tradeNumber, notifyUrl, payType);
  }

  public static float getDistance(double fromLatitude, double fromLongitude, double latitude, double longitude) {
    record("getDistance", fromLatitude, fromLongitude, latitude, longitude);
    return 2.5f;
  }

  public static int getScreenHeight() {
    record("getScreenHeight");
    return 1920;
  }

  public static int getStatusHeight() {
    record("getStatusHeight");
    return 75;
  }

  public native void SelectImage(String path);
  public native void ZCodeBack(String text);
  public native void QQLoginCallBack(String account);
  public native void WXLoginCallBack(String account);
  public native void Location(double latitude, double longitude, String city, String address);
  public native void CallPhone();
  public native void CallEndPhone();
  public native void AddPhone(String name, String number);

  // The rest is for the test.

  /** Answers 1 when every native was found. */
  static int callEveryNative() {
    AppActivity activity = new AppActivity();
    activity.SelectImage("/相册/🍎.png");
    activity.ZCodeBack("nul\0 lone\ud83c");
    activity.QQLoginCallBack("企鹅🐧");
    activity.QQLoginCallBack("");
    activity.WXLoginCallBack(null);
    activity.Location(31.25, 121.5, "上海", null);
    activity.CallPhone();
    activity.CallEndPhone();
    activity.AddPhone("小明", "13800000000");
    return 1;
  }

  static int fail() { throw new IllegalStateException(); }

  /** Encoded by Java, so that the text conversion under test does not vouch for itself. */
  static byte[] takeCalls() {
    String lines = String.join("\n", calls);
    calls.clear();
    return lines.getBytes(StandardCharsets.UTF_8);
  }

  private static void record(String method, Object... arguments) {
    String listed = Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining("|"));
    calls.add(arguments.length == 0 ? method : method + " " + listed);
  }
}
