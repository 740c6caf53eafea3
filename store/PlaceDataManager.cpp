#include "store/PlaceDataManager.h"

#include <array>
#include <ctime>
#include <tuple>
#include <utility>

#include "app/Utils.h"
#include "net/XWriteJson.h"
#include "store/StoreFile.h"

namespace {

constexpr auto kFile = "place.txt";

// The file's members in their order, each with the field that it holds.
auto members(auto& store) {
  return std::array{std::pair{"id", &store.place.id},         std::pair{"name", &store.place.name},
                    std::pair{"city", &store.city},           std::pair{"circle", &store.circle},
                    std::pair{"option_id", &store.option.id}, std::pair{"option_name", &store.option.name}};
}

int digitsAsNumber(std::string text) {
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  return Utils::toInt(text);
}

// Without a colon, the whole text is both the hour and the minute.
std::pair<int, int> hourAndMinute(const std::string& time) {
  const std::size_t colon = time.find(':');
  return {digitsAsNumber(time.substr(0, colon)),
          digitsAsNumber(colon == std::string::npos ? time : time.substr(colon + 1))};
}

}  // namespace

void PlaceDataManager::initData() {
  rapidjson::Document file;
  if (!XReadJson::getJsonRootValue(storePath(kFile), file, kLargestRecord)) return;
  for (const auto& [name, field] : members(*this)) readIfPresent(file, name, *field);
}

void PlaceDataManager::setPlaceInfo(const AttrInfo& store) {
  place = store;
  saveData();
}

std::string PlaceDataManager::WriteToJson() const {
  XWriteJson json;
  for (const auto& [name, field] : members(*this)) json.addMemmber(name, *field);
  return json.getJsonString();
}

void PlaceDataManager::saveData() {
  const std::string path = storePath(kFile);
  const std::string text = WriteToJson();
  if (text.size() <= kLargestRecord) {
    saveStoreFile(path, text, "the choice lasts for this run only");
    return;
  }
  tellUnsaved(path, tooLongForItsFile(), "the choice is refused and the one before stands");
  PlaceDataManager stored;
  stored.initData();
  const auto mine = members(*this);
  const auto kept = members(stored);
  for (std::size_t member = 0; member < mine.size(); ++member) *mine[member].second = *kept[member].second;
}

void PlaceDataManager::setStartTime(int hour, int minute) {
  startHour = hour;
  startMinute = minute;
}

void PlaceDataManager::setEndTime(int hour, int minute) {
  endHour = hour;
  endMinute = minute;
}

void PlaceDataManager::setStartTime(const std::string& time) {
  std::tie(startHour, startMinute) = hourAndMinute(time);
}

void PlaceDataManager::setEndTime(const std::string& time) {
  std::tie(endHour, endMinute) = hourAndMinute(time);
}

bool PlaceDataManager::isWorking() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::pair now{local.tm_hour, local.tm_min};
  return std::pair{startHour, startMinute} <= now && now < std::pair{endHour, endMinute};
}
