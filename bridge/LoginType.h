// The ways in which a customer can log in.
#pragma once

enum class LoginType { PasswordLogin = 0, Sina = 1, QQ = 2, WeiXin = 3, Weibo = 4 };
