/*
 * Reads one monster skill row from JSON and serves its stat shares by numeric stat index, as a
 * level-1 share and a growth per level.
 */
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

#include <nlohmann/json.hpp>

#include "logic/util/util.h"

namespace vesk::obj::unit::skill_record::skill_monster_data {

bool skill_monster_data::load(const nlohmann::json& in_record) {
  // On a non-object nothing is written, so a fresh row keeps zero ratios and needs no material.
  if (!in_record.is_object()) return false;
  using ::vesk::logic::util::util;
  index_ = util::get_int_value(in_record, "i");
  monster_index_ = util::get_int_value(in_record, "m_i");
  // The ratios pass 0 as fallback, so a share absent from the record adds nothing to the monster's
  // stat.
  attack_ratio_ = util::get_num_value(in_record, "a_r", 0);
  attack_ratio_inc_ = util::get_num_value(in_record, "l_a", 0);
  skill_attack_ratio_ = util::get_num_value(in_record, "sa_r", 0);
  skill_attack_ratio_inc_ = util::get_num_value(in_record, "l_sa", 0);
  defence_ratio_ = util::get_num_value(in_record, "de_r", 0);
  defence_ratio_inc_ = util::get_num_value(in_record, "l_de", 0);
  skill_defence_ratio_ = util::get_num_value(in_record, "sd_r", 0);
  skill_defence_ratio_inc_ = util::get_num_value(in_record, "l_sd", 0);
  hp_ratio_ = util::get_num_value(in_record, "h_r", 0);
  hp_ratio_inc_ = util::get_num_value(in_record, "l_h", 0);
  need_material_type_ = util::get_int_value(in_record, "bm_t");
  need_material_count_ = util::get_int_value(in_record, "bm_c");
  need_material_count_inc_ = util::get_int_value(in_record, "bm_i");
  return true;
}

// The index order differs from the order in which the fields are read: defence is 1 and skill
// attack is 2. Changing a case here changes which stat a caller gets.
double skill_monster_data::get_ratio(int32_t in_stat_index) const {
  switch (in_stat_index) {
    case 0:
      return attack_ratio_;
    case 1:
      return defence_ratio_;
    case 2:
      return skill_attack_ratio_;
    case 3:
      return skill_defence_ratio_;
    case 4:
      return hp_ratio_;
    default:
      return 0;
  }
}

// The cases must match those of get_ratio(), so that one index gives the share and the growth of
// the same stat.
double skill_monster_data::get_inc_ratio(int32_t in_stat_index) const {
  switch (in_stat_index) {
    case 0:
      return attack_ratio_inc_;
    case 1:
      return defence_ratio_inc_;
    case 2:
      return skill_attack_ratio_inc_;
    case 3:
      return skill_defence_ratio_inc_;
    case 4:
      return hp_ratio_inc_;
    default:
      return 0;
  }
}

}  // namespace vesk::obj::unit::skill_record::skill_monster_data
