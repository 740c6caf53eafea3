// The app's custom events, each with what it carries.
#pragma once

#include "platform/engine/Events.h"

class XLayer;
class XMenuNode;

namespace events {

inline constexpr engine::Event<> kOrderNumberChange{"OrderNumberChange"};
inline constexpr engine::Event<> kSelectAddress{"SelectAddress"};
// Any change of the delivery addresses: one added, edited or gone, or a new list.
inline constexpr engine::Event<> kAddressListChange{"AddressListChange"};
// A customer signed in or out.
inline constexpr engine::Event<> kLoginChange{"LoginChange"};
// The held profile of the customer changed.
inline constexpr engine::Event<> kProfileChange{"ProfileChange"};

// The account identifier, valid only during the call.
inline constexpr engine::Event<const char*> kQQLogin{"threelogincallback"};
inline constexpr engine::Event<const char*> kWeChatLogin{"threeloginwxcallback"};

// The button that has taken a touch.
inline constexpr engine::Event<XMenuNode*> kTouchNode{"touchNode"};
// The button whose touch has ended on it without straying; null for any other end.
inline constexpr engine::Event<XMenuNode*> kUnTouchNode{"unTouchNode"};
// A layer inside a scrolling list that has been resized.
inline constexpr engine::Event<XLayer*> kScrollViewSizeChange{"ScrollViewSizeChange"};

}  // namespace events
