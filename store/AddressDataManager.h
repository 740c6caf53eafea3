// The customer's delivery addresses for this run, and which of them the next order goes to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/LastingReply.h"
#include "net/XHttpMsgDelegate.h"
#include "store/Records.h"
#include "store/Store.h"

class AddressDataManager : public Store<AddressDataManager>, public XHttpMsgDelegate {
 public:
  // There is nothing to load: the pages fill the list.
  void init() {}
  void initData() { init(); }

  const std::vector<AddressInfo>& getAddressList() const { return addresses; }
  // Null when none is selected; valid until the list changes.
  const AddressInfo* selectedAddress() const;

  // These post events::kSelectAddress. An added address becomes the selected one, and takes the place of one
  // of the same id; a removed one that was selected leaves none selected.
  void addAddress(const AddressInfo& address);
  void selectAddress(const std::string& id);
  void removeAddress(const std::string& id);

  // Whether an edit sets or clears the default, and so is about the selection too.
  enum class Selection { Left, Changed };
  // Every change of the list posts events::kAddressListChange. An edit that leaves the selection alone
  // leaves every address's flag as it is.
  void editAddress(const AddressInfo& edited, Selection selection = Selection::Changed);
  void setAddressList(const std::vector<AddressInfo>& list);
  void clear() { setAddressList({}); }

  // Counts the changes made here, not those of a whole new list. A list that the shop sent before one of
  // them may lack it.
  int changeCount() const { return changes; }

  // A change sent to the shop and not yet answered. Meanwhile no order goes out, for the address that it
  // would go to may be about to change or go.
  struct Change {
    int customer;
    int number;
  };
  Change beginChange();
  // An edit of an address: until its answer the pages show what it sent, and send that on.
  // Posts events::kAddressListChange, as does its end when the answer leaves the list as it was.
  Change beginEdit(const AddressInfo& sent, Selection selection);
  // Takes the shop's answer to the change: the store's operations that `take` calls then leave alone an
  // address, or the selection, that a later change has already set.
  void endChange(Change change, const std::function<void()>& take);
  bool isChanging() const { return changesUnderWay > 0; }
  // Another customer has signed in: the list goes, and the changes under way are no longer this list's.
  void forgetCustomer();

  // The list as the pages show it: with the texts that the edits under way sent, so that a page opened
  // meanwhile neither shows nor sends the old ones. The flags are the held selection, which moves only when
  // the shop agrees.
  std::vector<AddressInfo> shownAddressList() const;
  AddressInfo shownAddress(AddressInfo address) const;
  // Whether the latest edit under way of the address that is about the selection made it the default; empty
  // when there is none. An edit form starts from this, so that saving it again keeps that edit's default.
  std::optional<bool> sentDefault(const std::string& id) const;

  using XHttpMsgDelegate::replaceData;
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 private:
  // Whether the answer being taken, if any, is the latest about `about`.
  bool isLatest(const std::string& about);
  // An answer taken about `about` outdates what the edits sent before it said about that.
  void outdateEdits(const std::string& about);
  void listChanged() const;

  std::vector<AddressInfo> addresses;
  int changes = 0;
  int changesUnderWay = 0;
  // Counts the customers whose lists this store has held.
  int customer = 0;
  lasting::Sequence answers;
  // The number of the change whose answer is being taken; 0 for none.
  int answering = 0;
  struct Edit {
    int number;
    AddressInfo sent;
    Selection selection;
  };
  // Those under way, oldest first. They belong to the customer whose list this is.
  std::vector<Edit> edits;
};
