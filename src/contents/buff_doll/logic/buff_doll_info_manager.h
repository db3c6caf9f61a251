#pragma once
// The owned dolls, one per type at most, in the order they were first added, and their
// save group ("buff_doll"). Process-wide singleton.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "contents/buff_doll/logic/buff_doll_info.h"

namespace vesk::contents::buff_doll::logic {

class buff_doll_info_manager {
 public:
  static buff_doll_info_manager& getInstance();

  // An advert doll: 900 s and a fresh random ability (different from the owned one
  // where the doll has more than one); an owned doll of the type is replaced in place.
  bool add_item(int32_t in_type);
  // False without a record or below 1 s; else adds the seconds, saves, sends "refresh".
  bool add_remain_time(int32_t in_type, int32_t in_sec);
  // One doll of a bought period (no save, no event): seconds added to an owned doll, or
  // a new gold or knight doll at ratio 0.2, or the period marker.
  bool add_item_using_period(int32_t in_type, int32_t in_sec);
  // The period choice of an ability of the doll's list at ratio 0.2.
  bool change_ability(int32_t in_type, int32_t in_ability_index);
  bool remove_item(int32_t in_type, bool in_need_save = true, bool in_need_refresh = true);
  // Charges battle seconds to every doll; dolls left below 1 s go.
  bool sub_remain_time(int32_t in_sec);
  // Takes a refunded period off the period's dolls (the marker, gold and knight); the
  // advert-only magic doll keeps its time. Dolls left below 1 s go.
  bool sub_remain_time_period(int32_t in_sec);
  bool reset();
  void save();
  // Puts the period ratio back on the gold and knight dolls while a period runs.
  bool repair_period_ratio();

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info(const nlohmann::json* in_obj);

  buff_doll_info* get_item(int32_t in_type) const;
  std::vector<int32_t> index_vec() const;
  bool is_exist() const { return !items_.empty(); }

 private:
  buff_doll_info_manager() = default;
  void put(std::unique_ptr<buff_doll_info> in_info);
  bool charge(int32_t in_sec, bool in_period_only);
  std::vector<std::unique_ptr<buff_doll_info>> items_;
};

}  // namespace vesk::contents::buff_doll::logic
