// The native methods of com.pelmora.AppActivity, through which the host answers. It must call them on
// the engine's thread.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_SelectImage(JNIEnv*, jobject, jstring path);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_ZCodeBack(JNIEnv*, jobject, jstring text);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_QQLoginCallBack(JNIEnv*, jobject, jstring account);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_WXLoginCallBack(JNIEnv*, jobject, jstring account);

// The host may report these, but the app has no use for them. The last three take any parameters.
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_Location(JNIEnv*, jobject, jdouble, jdouble, jstring,
                                                             jstring);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_CallPhone(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_CallEndPhone(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_pelmora_AppActivity_AddPhone(JNIEnv*, jobject);

}  // extern "C"
