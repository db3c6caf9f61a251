#pragma once
// A side's spawn queue: the units reserved for the next wave, in the order they were
// added, from the reservation until each has been built and has reported its load.
// When the last entry leaves, "all_reserved_unit_loaded" goes out with the side's team.
// Owned by the enemy side; after dispose() every call answers false.
#include <any>
#include <memory>
#include <vector>

namespace vesk::obj::unit::data {
class unit_reserve_data;
}

namespace vesk::obj::team {
class team_abstract;
}

namespace vesk::obj::team::util {

class util_reserve_data {
 public:
  static constexpr const char* TAG = "util_reserve_data";
  static constexpr const char* EVENT_ALL_RESERVED_UNIT_LOADED = "all_reserved_unit_loaded";
  using entry_ptr = std::shared_ptr<unit::data::unit_reserve_data>;

  util_reserve_data();
  ~util_reserve_data();

  bool add(int in_unit_type, int in_unit_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star,
           std::any in_additional_info = {});
  // Hands every entry, first to last, to the side's builder of its unit type, then has
  // the side show what was built; no entry leaves the queue here.
  bool make(team_abstract* in_team);
  // Removes the first entry of that type and index.
  bool remove(int in_unit_type, int in_unit_index);
  // True (and the event 1 ms later) when no entry is left.
  bool check_complete_load(int in_team_index);
  void reset();
  void dispose();
  const std::vector<entry_ptr>& items() const { return items_; }

 private:
  std::vector<entry_ptr> items_;
  bool disposed_ = false;
};

}  // namespace vesk::obj::team::util
