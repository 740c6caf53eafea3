// Where the customer collects orders, kept in "place.txt". Pages assign the choice and call saveData().
#pragma once

#include <string>

#include "store/Records.h"
#include "store/Store.h"

class PlaceDataManager : public Store<PlaceDataManager> {
 public:
  void initData();

  const AttrInfo& getPlaceInfo() const { return place; }
  void setPlaceInfo(const AttrInfo& store);

  std::string WriteToJson() const;
  // A choice too long for the file is refused: every field goes back to what the file holds.
  void saveData();

  // The opening hours, as numbers or as a text such as "8:30". They do not run past midnight, and the
  // store counts as closed until they are set.
  void setStartTime(int hour, int minute);
  void setEndTime(int hour, int minute);
  void setStartTime(const std::string& time);
  void setEndTime(const std::string& time);
  bool isWorking() const;

  AttrInfo place{"", "1"};  // The store.
  std::string city;
  std::string circle;  // The area within the city.
  AttrInfo option;     // The pick-up point; its id is empty while none is chosen.

  int startHour = 0;
  int startMinute = 0;
  int endHour = 0;
  int endMinute = 0;
};
