/*
 * Decides whether a store record serves a query. Both public tests check side and unit in their
 * own way, then share serves_rest for position, range and sub type. A -1 is a wildcard only in the
 * record; in the query it is an ordinary value.
 */
#include "logic/global_buff/global_buff_audience.h"

#include "logic/services/pet_record_service.h"

namespace vesk::logic::global_buff {

namespace {
constexpr int32_t UNIT_TYPE_HERO = 0;
constexpr int32_t UNIT_TYPE_PET = 1;
}  // namespace

bool global_buff_audience::serves_rest(const global_buff_audience& q) const {
  // The exception works one way: a query with position 2 is served by records of position 0, but a
  // query with position 0 is not served by records of position 2.
  if (pos_type != -1 && pos_type != q.pos_type &&
      !(q.pos_type == POS_TYPE_GROUND_AND_SKY && pos_type == POS_TYPE_GROUND))
    return false;
  if (range_type != -1 && range_type != q.range_type) return false;
  if (sub_type == -1) return true;
  // Group membership is asked by pet index; the query's own sub type plays no part.
  if (sub_type == SUB_TYPE_RACCOON)
    return q.unit_type == UNIT_TYPE_PET && services::pet_records().is_raccoon_type(q.unit_index);
  return sub_type == q.sub_type;
}

bool global_buff_audience::serves_stat_query(const global_buff_audience& q) const {
  if (team_type != -1 && team_type != q.team_type) return false;
  if (unit_type != -1 && (unit_type != q.unit_type || (unit_index != -1 && unit_index != q.unit_index))) return false;
  return serves_rest(q);
}

bool global_buff_audience::serves_ability_query(const global_buff_audience& q) const {
  if (team_type != -1 && team_type != q.team_type) return false;
  // A record of unit type -1 does not reach a side-level query.
  if (q.unit_type == UNIT_TYPE_TEAM) {
    if (unit_type != UNIT_TYPE_TEAM || (unit_index != -1 && unit_index != q.unit_index)) return false;
  } else if (unit_type == UNIT_TYPE_TEAM) {
    return false;
  } else if (unit_type == UNIT_TYPE_EXCEPT_HERO) {
    if (q.unit_type == UNIT_TYPE_HERO) return false;
  } else if (unit_type != -1 && (unit_type != q.unit_type || (unit_index != -1 && unit_index != q.unit_index))) {
    return false;
  }
  return serves_rest(q);
}

}  // namespace vesk::logic::global_buff
