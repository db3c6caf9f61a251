#pragma once
// Whom one record of a global buff store serves (-1 = any), and the query of one unit
// (or, for unit type 999, of a whole side) that asks the store.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace vesk::logic::global_buff {

struct global_buff_audience {
  static constexpr int32_t UNIT_TYPE_EXCEPT_HERO = 998;
  static constexpr int32_t UNIT_TYPE_TEAM = 999;
  static constexpr int32_t POS_TYPE_GROUND = 0;
  static constexpr int32_t POS_TYPE_GROUND_AND_SKY = 2;
  static constexpr int32_t SUB_TYPE_RACCOON = 99;

  int32_t team_type = -1;
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t pos_type = -1;
  int32_t range_type = -1;
  int32_t sub_type = -1;

  bool operator==(const global_buff_audience&) const = default;

  // The stat store's test: unit type and index, position (a ground-and-sky query is
  // served by ground records), range and pet type (99 = the raccoon group, as the pet
  // records service names it).
  bool serves_stat_query(const global_buff_audience& in_query) const;
  // The ability store's test: as the stat store's, but a side-level query (999) is
  // served only by side-level records and 998 serves every unit type but the heroine.
  bool serves_ability_query(const global_buff_audience& in_query) const;

  // Whether an ability id is one of a listed group (the audience tables go by groups).
  static bool is_one_of(int32_t in_id, std::initializer_list<int32_t> in_ids) {
    return std::find(in_ids.begin(), in_ids.end(), in_id) != in_ids.end();
  }

 private:
  bool serves_rest(const global_buff_audience& in_query) const;
};

}  // namespace vesk::logic::global_buff
