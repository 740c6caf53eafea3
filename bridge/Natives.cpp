/*
 * Hands the host's answers to the app as text: two go to SystemJNI, and the two login answers are
 * posted as events.
 */
#include "bridge/Natives.h"

#include "app/Events.h"
#include "bridge/SystemJNI.h"
#include "platform/engine/Jni.h"

using engine::jni::readText;

void Java_com_pelmora_AppActivity_SelectImage(JNIEnv* env, jobject, jstring path) {
  SystemJNI::getInstance()->selectImageCallBakc(readText(*env, path));
}

void Java_com_pelmora_AppActivity_ZCodeBack(JNIEnv* env, jobject, jstring text) {
  SystemJNI::getInstance()->ZCodeCallBakc(readText(*env, text));
}

void Java_com_pelmora_AppActivity_QQLoginCallBack(JNIEnv* env, jobject, jstring account) {
  // The text is a temporary, so its pointer is good only until this statement ends.
  engine::post(events::kQQLogin, readText(*env, account).c_str());
}

void Java_com_pelmora_AppActivity_WXLoginCallBack(JNIEnv* env, jobject, jstring account) {
  engine::post(events::kWeChatLogin, readText(*env, account).c_str());
}

// The empty functions must still exist, or a call from Java would throw an UnsatisfiedLinkError.
void Java_com_pelmora_AppActivity_Location(JNIEnv*, jobject, jdouble, jdouble, jstring, jstring) {}
void Java_com_pelmora_AppActivity_CallPhone(JNIEnv*, jobject) {}
void Java_com_pelmora_AppActivity_CallEndPhone(JNIEnv*, jobject) {}
void Java_com_pelmora_AppActivity_AddPhone(JNIEnv*, jobject) {}
