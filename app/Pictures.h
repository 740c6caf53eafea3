// The shipped pictures, named for what they show. A pressed look is also the disabled one.
// resources/pictures.txt gives each one's size and source.
#pragma once

namespace pictures {

// Start-up and waiting
inline constexpr auto kLaunch = "qidong.png";
// These are bare file names, found along the search paths that AppDelegate sets. A file called
// "didi02.png" in a writable folder would therefore be shown in place of the shipped spinner. Each
// constant is a const char*, so == compares addresses and not names.
inline constexpr auto kSpinner = "didi02.png";
// InvisibleActivity::createParticle() draws its bursts with this picture.
inline constexpr auto kParticle = "qvob_05_tchc05d.png";

// Arrows
inline constexpr auto kBackGreen = "vqmsy_01_14.png";
inline constexpr auto kBackWhite = "zurt02_07dd.png";
inline constexpr auto kBackWhitePadded = "tubiao.png";
inline constexpr auto kChevronRight = "vqmgd_02_21.png";
inline constexpr auto kPayTypeChevron = "zurt08_02.png";
inline constexpr auto kChevronDown = "vqmgd_02_44.png";
inline constexpr auto kChevronUp = "vqmgd_02_48.png";
inline constexpr auto kDropDownArrow = "xiala.png";

// The navigation bar
inline constexpr auto kTabHome = "vqmsy_01_09.png";
// Each name here that ends in Pressed has the file of its plain partner with a "d" before the
// extension. Nothing in this list derives one from the other, so a change of picture has to be
// made in both entries.
inline constexpr auto kTabHomePressed = "vqmsy_01_09d.png";
inline constexpr auto kTabBasket = "vqmsy_01_10.png";
inline constexpr auto kTabBasketPressed = "vqmsy_01_10d.png";
inline constexpr auto kTabPickUp = "vqmsy_01_11.png";
inline constexpr auto kTabPickUpPressed = "vqmsy_01_11d.png";
inline constexpr auto kTabUser = "vqmsy_01_12.png";
inline constexpr auto kTabUserPressed = "vqmsy_01_12d.png";
// The double "d" is no slip: with a single one this would be the pressed basket tab.
inline constexpr auto kBadge = "vqmsy_01_10dd.png";

// Blank buttons, on which a page writes its caption. The three wide green ones look alike.
inline constexpr auto kLoginButton = "vqmgd_02_14.png";
inline constexpr auto kLoginButtonPressed = "vqmgd_02_14d.png";
// Looking alike does not make the blank buttons one file: a new look has to be given to each of
// them, and to its pressed partner.
inline constexpr auto kSaveButton = "vqmgd_02_49.png";
inline constexpr auto kSaveButtonPressed = "vqmgd_02_49d.png";
inline constexpr auto kSubmitButton = "zurt08_14.png";
inline constexpr auto kSubmitButtonPressed = "zurt08_14d.png";
inline constexpr auto kRegisterButton = "vqmgd_02_15.png";
inline constexpr auto kRegisterButtonPressed = "vqmgd_02_15d.png";
inline constexpr auto kTitleBarButton = "07_dingdan_09.png";
inline constexpr auto kTitleBarButtonPressed = "07_dingdan_09d.png";
// Unlike the buttons above, this one has no pressed look in the list.
inline constexpr auto kSettleButton = "vqmsy_01_16.png";

// Widgets
inline constexpr auto kRadioOff = "vqmgd_02_42.png";
// The two states of the radio button have numbers of their own, while the check box below marks
// its "on" state with the "d" that means pressed elsewhere.
inline constexpr auto kRadioOn = "vqmgd_02_43.png";
inline constexpr auto kCheckBoxOff = "vqmgd_02_13.png";
inline constexpr auto kCheckBoxOn = "vqmgd_02_13d.png";
inline constexpr auto kDialogFrame = "kuangkuang.png";
inline constexpr auto kSexDialogFrame = "qvob_07_grzx22.png";
inline constexpr auto kCarouselDot = "zurt02_04.png";
inline constexpr auto kCarouselDotCurrent = "zurt02_05.png";
inline constexpr auto kStarOff = "zurt02_23.png";
inline constexpr auto kStarOn = "zurt02_24.png";
inline constexpr auto kAddPicture = "zurt08_01.png";
inline constexpr auto kWheelPointer = "cj_04.png";
// The stepper comes in three separate pictures, numbered in the order minus, box, plus.
inline constexpr auto kStepperMinus = "vqmsy_01_15_01.png";
inline constexpr auto kStepperBox = "vqmsy_01_15_02.png";
inline constexpr auto kStepperPlus = "vqmsy_01_15_03.png";

// The home page and search
inline constexpr auto kMapPin = "vqmsy_01_01.png";
inline constexpr auto kHandset = "vqmsy_01_02.png";
inline constexpr auto kHotlineArrowDown = "vqmsy_01_03.png";
// The "d" stands for the other direction here, not for a pressed look.
inline constexpr auto kHotlineArrowUp = "vqmsy_01_03d.png";
inline constexpr auto kMagnifier = "vqmsy_01_04.png";
inline constexpr auto kHotTag = "vqmsy_01_05.png";
inline constexpr auto kAddToBasket = "vqmsy_01_08.png";
// The "+" belongs to the file name. Form decoding would turn it into a space, and the picture
// would not be found.
inline constexpr auto kSearchField = "zurt02_02+.png";

// The product page
inline constexpr auto kShareProduct = "vqmgd_02_02.png";
inline constexpr auto kHeartOff = "vqmgd_02_04.png";
// The filled heart's name is unrelated to that of the empty one, so it cannot be had by adding a
// "d".
inline constexpr auto kHeartOn = "reg_heart.png";
inline constexpr auto kBarBasket = "vqmgd_02_06.png";
inline constexpr auto kBarDivider = "vqmgd_02_07.png";

// The hotline and pick-up points
inline constexpr auto kOverlayCallButton = "vqmsy_01_13.png";
// A different picture from kOverlayCallButton, and the only one of the two with a pressed look
// here.
inline constexpr auto kCallButton = "vqmgd_02_36.png";
inline constexpr auto kCallButtonPressed = "vqmgd_02_36d.png";
inline constexpr auto kChooseButton = "vqmgd_02_35.png";
// The numbers run against the order of these two entries: 34 is the chosen state and 35 the one
// still to be chosen.
inline constexpr auto kChosenButton = "vqmgd_02_34.png";

// The basket and paying
inline constexpr auto kEmptyBasket = "vqmsy_01_35.png";
inline constexpr auto kGoShoppingButton = "vqmgd_02_30.png";
inline constexpr auto kGoShoppingButtonPressed = "vqmgd_02_30d.png";
inline constexpr auto kPayAlipay = "vqmgd_02_45.png";
inline constexpr auto kPayWeChat = "vqmgd_02_46.png";
inline constexpr auto kPayBankCard = "vqmgd_02_47.png";
// The three payment labels end in "d" although the list has no plain partner for them. The letter
// is part of the name and does not mean pressed.
inline constexpr auto kPayLabelCash = "zurt10_17d.png";
inline constexpr auto kPayLabelAlipay = "zurt10_18d.png";
inline constexpr auto kPayLabelWeChat = "zurt10_19d.png";

// Orders
inline constexpr auto kNoOrders = "vqmgd_02_37.png";
inline constexpr auto kDeleteOrderButton = "vqmgd_02_38.png";
inline constexpr auto kDeleteOrderButtonPressed = "vqmgd_02_38d.png";
inline constexpr auto kPayOrderButton = "vqmgd_02_39.png";
inline constexpr auto kPayOrderButtonPressed = "vqmgd_02_39d.png";
inline constexpr auto kRefundButton = "vqmgd_02_40.png";
inline constexpr auto kRefundButtonPressed = "vqmgd_02_40d.png";
// Only the "_2" tells this file from the refund button's, and the pressed look puts its "d" after
// it.
inline constexpr auto kReturnButton = "vqmgd_02_40_2.png";
inline constexpr auto kReturnButtonPressed = "vqmgd_02_40_2d.png";
inline constexpr auto kWithdrawButton = "vqmgd_02_41.png";
inline constexpr auto kWithdrawButtonPressed = "vqmgd_02_41d.png";

// Addresses
inline constexpr auto kAddAddress = "vqmgd_02_50.png";
inline constexpr auto kAddAddressRing = "06_pingtun_08.png";
inline constexpr auto kEditAddress = "bianji.png";
inline constexpr auto kDeleteAddress = "shanchu.png";

// Login and registration
inline constexpr auto kLogo = "vqmgd_02_09.png";
inline constexpr auto kLoginPanel = "zurt11_11.png";
inline constexpr auto kOtherLoginsDivider = "vqmgd_02_16.png";
inline constexpr auto kLoginQQ = "vqmgd_02_17.png";
inline constexpr auto kLoginWeChat = "vqmgd_02_18.png";
// The reverse of the pressed pictures: the box at rest has the "d", and the focused one has the
// plain name.
inline constexpr auto kInputBox = "08_xiangqing_05d.png";
inline constexpr auto kInputBoxFocused = "08_xiangqing_05.png";
inline constexpr auto kGetCodeButton = "vqmgd_02_19.png";
inline constexpr auto kGetCodeButtonPressed = "vqmgd_02_19d.png";

// The user centre
inline constexpr auto kUserHeader = "vqmsy_01_21.png";
inline constexpr auto kGuestHead = "vqmsy_01_22.png";
inline constexpr auto kDefaultHead = "vqmgd_02_33.png";
inline constexpr auto kSignInButton = "vqmsy_01_23.png";
inline constexpr auto kSignInButtonPressed = "vqmsy_01_23d.png";
inline constexpr auto kGear = "vqmsy_01_19.png";
inline constexpr auto kShareApp = "vqmsy_01_20.png";
// The grid's pictures are numbered 24 to 32 in the order of these entries. A mistaken digit among
// them would show another cell's icon rather than a missing picture.
inline constexpr auto kGridOrders = "vqmsy_01_24.png";
inline constexpr auto kGridBalance = "vqmsy_01_25.png";
inline constexpr auto kGridFavourites = "vqmsy_01_26.png";
inline constexpr auto kGridProfile = "vqmsy_01_27.png";
inline constexpr auto kGridPromotions = "vqmsy_01_28.png";
inline constexpr auto kGridShare = "vqmsy_01_29.png";
inline constexpr auto kGridHelp = "vqmsy_01_30.png";
inline constexpr auto kGridPickUp = "vqmsy_01_31.png";
inline constexpr auto kGridHotline = "vqmsy_01_32.png";
inline constexpr auto kFavouriteHintHeart = "vqmgd_02_29.png";
inline constexpr auto kShareIllustration = "fenxiang.png";
inline constexpr auto kShareQrCode = "fenxiang02.png";
// The blank-looking difference between the sharing entries matters: this is the button with a
// pressed partner, while kShareProduct, kShareApp and kGridShare are single pictures.
inline constexpr auto kShareButton = "vqmgd_02_22.png";
inline constexpr auto kShareButtonPressed = "vqmgd_02_22d.png";

}  // namespace pictures
