// What the pages that list or change the delivery addresses share.
#pragma once

#include <rapidjson/fwd.h>

#include <array>

#include "app/XLayer.h"
#include "net/LastingReply.h"
#include "store/AddressDataManager.h"

namespace address {

// Of the plain lists, whose rows hold three lines of text.
inline constexpr float kRowHeight = 180;
inline constexpr float kRowGap = 5;

// A white row as wide as the window. Its lines keep to the left of `right`.
XLayer* row(const std::array<std::string, 3>& lines, float fontSize, float right);

// Tells the customer how the shop answered a change, and hands the reply's "data" on if it was accepted.
// A customer who has logged in elsewhere is logged out here.
void handleReply(const std::string& text, const std::function<void(const rapidjson::Value& data)>& accepted);

// Sends a change of the addresses. Until its reply the address store is changing.
void sendChange(const lasting::Request& request, lasting::Completion completion);
// Sends an edit of an address. Until its reply the pages show what it sent.
void sendEdit(const lasting::Request& request, const AddressInfo& sent,
              AddressDataManager::Selection selection, lasting::Completion completion);
// Hands a form's reply to handleReply, whichever page is in front by then; but not once its customer has
// signed out.
lasting::Completion formReply(std::function<void(const rapidjson::Value& data)> accepted);

}  // namespace address
