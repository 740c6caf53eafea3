// What the pages that show or change the customer's profile share.
#pragma once

#include <rapidjson/fwd.h>

#include "net/LastingReply.h"
#include "widgets/Layout.h"
#include "widgets/XCircleSprite.h"

namespace profile {

// The shop's codes, as in UserInfo::sex.
inline constexpr int kNoSex = 0;
inline constexpr int kFemale = 1;
inline constexpr int kMale = 2;

std::string sexName(int sex);

// The URL of the customer's head picture, or the shipped one while there is none.
std::string headPicture();
XCircleSprite* headSprite();
XMenuLayer* headButton(XCircleSprite* head, const XMenuListener& callback);

// Told of the reply to a change, and whether it held a profile. It must not use a page that may be gone.
using Changed = std::function<void(const rapidjson::Value& data, bool hadProfile)>;

// Sends a change of the profile. XMain takes the profile that its reply brings back whichever page is in
// front by then, for the next change starts from it; but not once its customer has signed out.
void sendChange(const lasting::Request& request, Changed changed);

// Opens the host's picker, which saves the picture under that number.
void pickHeadPicture(int number, const std::function<void(const std::string& path)>& callback);
// An empty path is a cancelled pick, and sends nothing.
void uploadHeadPicture(const std::string& path, Changed changed);

XMenuSprite* saveButton(const XMenuListener& callback);

}  // namespace profile
