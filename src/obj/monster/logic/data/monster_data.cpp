/*
 * Fills one monster record from its table row and derives from the index what the row does not
 * carry: picture paths, facing, scale and texture swap. In load() the shared unit fields are read
 * first, because the later steps use index() and base_stat_. load_special_ability() is a separate
 * step fed from another table and touches only the level-gated list.
 */
#include "obj/monster/logic/data/monster_data.h"

#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/util.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat_ratio.h"

namespace vesk::obj::monster::logic::data {

namespace {

using ::vesk::logic::ability::ability_stat_data;
using ::vesk::logic::ability::ability_stat_lv_data;
using ::vesk::logic::util::util;

// The folder must end in a slash, since none is added: index 10 in the big folder ends in
// "big/10.png".
std::string picture_path(const char* in_folder, int in_index) {
  return conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + in_folder + std::to_string(in_index) + ".png";
}

}  // namespace

bool monster_data::load(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  type_ = util::get_int_value(in_row, KEY_TYPE, -1);
  desc_ = text_of_key(util::get_str_value(in_row, KEY_DESC));
  set_base_info(in_row);
  set_base_stat(in_row);
  set_armature_name(util::get_str_value(in_row, KEY_FILE));

  // Cleared so that loading again without an ability drops the old one. The row's own ability goes
  // under grade 0, where ability_data() looks.
  ability_items_.clear();
  // The "ab_" keys (KEY_ABILITY_INDEX and the rest).
  if (auto own = read_ability(in_row, "ab_")) ability_items_.emplace(0, *own);

  profile_path_ = picture_path("overview_img/pic/monster/", index());
  pic_big_ = picture_path("overview_img/pic/monster/big/", index());
  set_index_overrides();

  // The ratio object has to exist before the next line loads into it.
  make_stat_ratio();
  stat_ratio_->load(in_row);
  material_index_ = util::get_int_value(in_row, KEY_MATERIAL_INDEX, -1);
  return true;
}

void monster_data::set_index_overrides() {
  using e = monster_enum;
  const int idx = index();
  if (base_stat_) {
    const bool faces_right =
        idx == e::INDEX_DWARF || idx == e::INDEX_DWARF_DARK || idx == e::INDEX_DROY || idx == e::INDEX_DWARF_KING;
    base_stat_->set_default_dir(faces_right ? 2 : 1);
    base_stat_->set_origin_scale(idx == e::INDEX_BUCKY_MINI ? 0.5 : idx == e::INDEX_DWARF_KING ? 1.5 : 1);
  }
  // Empty names mean no texture swap, so they are reset before the search. Index 18, for example,
  // ends with bone "body" and texture "helmet", while index 0 matches nothing and stays empty.
  bone_name_.clear();
  texture_name_.clear();
  struct swap {
    int index;
    const char* bone;
    const char* texture;
  };
  static constexpr swap swaps[] = {{e::INDEX_LIGHT1, "body", "type1"},
                                   {e::INDEX_LIGHT2, "body", "type2"},
                                   {e::INDEX_LIGHT3, "body", "type3"},
                                   {e::INDEX_POODING, "body", "normal"},
                                   {e::INDEX_POODING_HELMET, "body", "helmet"},
                                   {e::INDEX_DROOBY, "body", "normal"},
                                   {e::INDEX_DROOBY_HORN, "body", "horn"},
                                   {e::INDEX_SKELETON_HAMMER, "head", "normal"},
                                   {e::INDEX_SKELETON_HAMMER_HIGH, "head", "high"}};
  for (const auto& s : swaps)
    if (s.index == idx) {
      bone_name_ = s.bone;
      texture_name_ = s.texture;
    }
}

bool monster_data::load_special_ability(const nlohmann::json& in_row) {
  if (!in_row.is_object()) return false;
  std::vector<ability_stat_lv_data> items;
  for (int n = 1; n <= SPECIAL_ABILITY_COUNT; ++n) {
    const std::string key = "l_ab" + std::to_string(n) + "_";
    const int id = util::get_int_value(in_row, key + "i", -1);
    const double ratio = util::get_num_value(in_row, key + "r", -1);
    const double probability = util::get_num_value(in_row, key + "p", -1);
    const int level = util::get_int_value(in_row, key + "l", -1);
    // An id of 0 is valid, but ratio and probability must be above 0 and level at least 1. A
    // missing key reads as -1, so a gap such as absent "l_ab2_" keys skips that entry and entry 3
    // is still read. The "c" and "d" values are optional and stay -1.
    if (id < 0 || ratio <= 0 || probability <= 0 || level < 1) continue;
    items.emplace_back(id, ratio, probability, util::get_num_value(in_row, key + "c", -1),
                       util::get_num_value(in_row, key + "d", -1), level);
  }
  // Even when no entry passes, the list becomes present but empty, which differs from the none of
  // a monster without a row.
  special_ability_using_lv_ = std::move(items);
  return true;
}

// The pointer refers into ability_items_, so it must not be kept across another load(), which
// clears the map.
const ::vesk::logic::ability::ability_stat_data* monster_data::get_ability_item(int in_grade) const {
  auto it = ability_items_.find(in_grade);
  return it == ability_items_.end() ? nullptr : &it->second;
}

}  // namespace vesk::obj::monster::logic::data
