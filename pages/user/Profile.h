// What the pages that show or change the customer's profile share.
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

#include "net/LastingReply.h"
#include "net/XHttp.h"
#include "store/Records.h"
#include "widgets/Layout.h"
#include "widgets/XCircleSprite.h"

namespace profile {

// The shop's codes, as in UserInfo::sex.
inline constexpr int kNoSex = 0;
inline constexpr int kFemale = 1;
inline constexpr int kMale = 2;

std::string sexName(int sex);

// The URL of the customer's held head picture, or the shipped one while there is none.
std::string headPicture();
XCircleSprite* headSprite();
XMenuLayer* headButton(XCircleSprite* head, const XMenuListener& callback);

// Told of the reply to a change, and whether it held a profile. It must not use a page that may be gone.
using Changed = std::function<void(const rapidjson::Value& data, bool hadProfile)>;

// What a change of the profile is about, and the values that it sends for those fields.
struct Change {
  std::vector<UserInfoField> fields;
  UserInfo sent;
};
// A change of one field, with the value as the shop's form sends it.
Change fieldChange(UserInfoField field, const std::string& value);

// Sends a change of the profile. XMain takes the profile that its reply brings back whichever page is in
// front by then, for the next change starts from it; but not once its customer has signed out. Of that
// profile it takes the fields that no later change about them has had its answer for.
void sendChange(const lasting::Request& request, const Change& change, Changed changed);

// The held profile with the values that the changes under way of the customer signed in have sent, so
// that a page opened meanwhile shows them, and saving it does not send the old ones back.
// events::kProfileChange is posted whenever this changes.
UserInfo shownProfile();

// Opens the host's picker, which saves the picture under that number.
void pickHeadPicture(int number, const std::function<void(const std::string& path)>& callback);
// An empty path is a cancelled pick, and sends nothing.
void uploadHeadPicture(const std::string& path, Changed changed);

XMenuSprite* saveButton(const XMenuListener& callback);

}  // namespace profile
