// The app's colours, and the sizes that several pages share.
#pragma once

#include "platform/engine/Geometry.h"

namespace theme {

using engine::Color;

inline constexpr Color kGreen{90, 181, 40};
inline constexpr Color kOrange{250, 100, 60};
inline constexpr Color kYellow{255, 241, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// Text, from the darkest.
inline constexpr Color kInk{35, 24, 21};
inline constexpr Color kText{89, 89, 87};
inline constexpr Color kMutedText{137, 137, 137};
inline constexpr Color kFaintText{160, 160, 160};

// Lines and backgrounds, from the darkest.
inline constexpr Color kOutline{166, 166, 166};
inline constexpr Color kPressedGrey{202, 202, 202};
inline constexpr Color kBorder{204, 204, 204};
inline constexpr Color kHairline{225, 225, 225};
inline constexpr Color kBackdrop{239, 239, 239};
// What dims the page under a dialog.
inline constexpr Color kVeil = kBlack.withAlpha(80);

inline constexpr float kMargin = 20;
inline constexpr float kBarHeight = 90;
inline constexpr float kRowHeight = 80;

// What lies over a page's content.
inline constexpr int kBackgroundZ = -1024;
inline constexpr int kBarZ = 1023;
inline constexpr int kBarButtonZ = 1024;
inline constexpr int kLoadingZ = 1025;

}  // namespace theme
