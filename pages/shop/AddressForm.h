// The body of the two address forms: boxes for the contact, the phone and the street under the title bar,
// and a save button at the bottom.
#pragma once

#include "app/XBarActivity.h"
#include "store/Records.h"

class XEditBox;

class AddressForm : public XBarActivity {
 public:
  virtual void menuSaveClickCallback(XMenuNode* button, XTouchType type) = 0;

 protected:
  // Leaves `gap` above each box, and returns the lower edge of the last.
  float layOut(Color background, float gap);
  // The record with the texts of the boxes.
  AddressInfo withEnteredTexts(AddressInfo record) const;

  XEditBox* contactBox = nullptr;
  XEditBox* phoneBox = nullptr;
  XEditBox* addressBox = nullptr;
};
