// What the monkey types.
#pragma once

#include <string>

#include "tools/driver/monkey/Dice.h"

namespace driver {

// What the demo shop accepts in an edit box with that placeholder. `smsCode` is the last one it sent.
std::string validText(const std::string& placeholder, const std::string& smsCode, Dice& dice);

// Anything that a keyboard or a clipboard can give.
std::string oddText(Dice& dice);

}  // namespace driver
