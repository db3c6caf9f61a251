/*
 * Answers questions about monsters by reading the table in local_data at the moment of each call.
 * The name, picture and boss lookups go through get_data and turn a missing row into an empty
 * string or false, so their callers need no check of their own. The kind checks compare a type or
 * an index with the monster_enum constants. Other methods start from a live unit, build stats or a
 * build order, open the card popup or draw a boss for a summon.
 */
#include "obj/monster/logic/util/monster_manager.h"

#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/battle/monster_typed.h"
#include "logic/enums.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::monster::logic::util {

using data::monster_enum;

monster_manager& monster_manager::getInstance() {
  static monster_manager instance;
  return instance;
}

// The result can be null for an index without a row; whoever calls this directly must test it
// before use.
std::shared_ptr<data::monster_data> monster_manager::get_data(int in_index) const {
  return data::local_data::getInstance().get_data(in_index);
}

std::string monster_manager::file_name(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->armature_name() : "";
}

// The index plays no part: the path depends on the file name alone, so "bear" ends in
// "skeleton/monster/bear.skel". Callers pass the armature name from the row.
std::string monster_manager::file_path(int, const std::string& in_file_name) const {
  return conf::cdnurl() + ::vesk::logic::enums::IMG_BASE_PATH + "skeleton/monster/" + in_file_name + ".skel";
}

std::string monster_manager::get_name(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->name() : "";
}

std::string monster_manager::get_pic(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->profile_path() : "";
}

std::string monster_manager::get_pic_big(int in_index) const {
  auto record = get_data(in_index);
  return record ? record->pic_big() : "";
}

// Two row types count as bosses here, while is_summon_enable refuses only the special one by type.
bool monster_manager::is_boss_type(int in_monster_type) const {
  return in_monster_type == monster_enum::TYPE_BOSS || in_monster_type == monster_enum::TYPE_SPECIAL_BOSS;
}

bool monster_manager::is_boss(int in_index) const {
  auto record = get_data(in_index);
  return record && is_boss_type(record->type());
}

bool monster_manager::is_dragon_type(int in_monster_type) const { return in_monster_type == monster_enum::TYPE_DRAGON; }

bool monster_manager::is_drooby(int in_index) const {
  return in_index == monster_enum::INDEX_DROOBY || in_index == monster_enum::INDEX_DROOBY_HORN;
}

// is_summon_enable relies on this list, so a monster added here also stops being summonable.
bool monster_manager::is_expedition_monster(int in_index) const {
  return in_index == monster_enum::INDEX_SKULL || in_index == monster_enum::INDEX_SLIME_CAVE ||
         in_index == monster_enum::INDEX_SLIME_GOLD || in_index == monster_enum::INDEX_GOLEM_LONELY;
}

bool monster_manager::is_boom_type(int in_unit_type, int in_unit_index) const {
  // The indices below are monster indices, so the unit type is tested first; a unit of another
  // type that has the same index number must get false.
  if (in_unit_type != 2) return false;
  return in_unit_index == monster_enum::INDEX_MARTIN_MINI || in_unit_index == monster_enum::INDEX_MARTIN_BALL ||
         in_unit_index == monster_enum::INDEX_MARTIN_BALL_BIG || in_unit_index == monster_enum::INDEX_MARTIN_BALL_HIGH;
}

// Refusal goes from broad to narrow: by type, then the expedition monsters, then single indices.
// An ordinary TYPE_BOSS passes the type test.
bool monster_manager::is_summon_enable(int in_monster_type, int in_index) const {
  if (in_monster_type == monster_enum::TYPE_DRAGON || in_monster_type == monster_enum::TYPE_SPECIAL_BOSS) return false;
  if (is_expedition_monster(in_index)) return false;
  switch (in_index) {
    case monster_enum::INDEX_MARTIN_MINI:
    case monster_enum::INDEX_MARTIN_KING:
    case monster_enum::INDEX_MARTIN_BALL:
    case monster_enum::INDEX_MARTIN_BALL_BIG:
    case monster_enum::INDEX_MARTIN_BALL_HIGH:
    case monster_enum::INDEX_DWARF:
    case monster_enum::INDEX_DROOBY:
    case monster_enum::INDEX_DROOBY_HORN:
    case monster_enum::INDEX_SKELETON_TUTO:
      return false;
    // A monster is summonable unless something above refuses it, so a new index that must not be
    // summoned has to be added to the cases.
    default:
      return true;
  }
}

// The cave and gold slimes are expedition monsters as well, so they are slimes here and still
// refused by is_summon_enable.
bool monster_manager::is_slime(int in_index) const {
  return in_index == monster_enum::INDEX_SLIME || in_index == monster_enum::INDEX_SLIME_BLACK ||
         in_index == monster_enum::INDEX_SLIME_KING || in_index == monster_enum::INDEX_SLIME_CAVE ||
         in_index == monster_enum::INDEX_SLIME_GOLD;
}

std::unique_ptr<unit::stat::unit_stat> monster_manager::make_stat_using_unit(
    const unit::stat::unit_base_stat* in_base_stat, const unit::stat::unit_stat* in_source, double in_attack,
    double in_skill_attack, double in_defence, double in_skill_defence, double in_hp) const {
  if (!in_base_stat || !in_source) return nullptr;
  auto stat = std::make_unique<unit::stat::unit_stat>();
  // The base sheet goes in before the five origin values, so that those values stand whatever the
  // base sets.
  stat->set_using_base_stat(in_base_stat);
  // The ratio is a plain factor: a source attack of 200 with in_attack 0.5 gives an origin attack
  // of 100.
  stat->set_origin_attack(in_source->attack() * in_attack);
  stat->set_origin_skill_attack(in_source->skill_attack() * in_skill_attack);
  stat->set_origin_defence(in_source->defence() * in_defence);
  stat->set_origin_skill_defence(in_source->skill_defence() * in_skill_defence);
  stat->set_origin_hp(in_source->hp() * in_hp);
  return stat;
}

// Types 2 and 4 answer for themselves, type 5 through its owner. The cast to monster_typed is
// checked at run time, so a unit that does not implement it gives -1 instead of a wrong read.
int monster_manager::get_monster_type(const unit::unit* in_unit) const {
  using ::vesk::logic::battle::monster_typed;
  if (!in_unit) return -1;
  switch (in_unit->unit_type()) {
    case 2:
    case 4: {
      const auto* typed = dynamic_cast<const monster_typed*>(in_unit);
      return typed ? typed->monster_type() : -1;
    }
    case 5: {
      // A big boss's part answers with its boss's type; the boss's share of the enemy side
      // names the boss a part belongs to.
      const auto owner = obj::team::enemy_side_parts().monster_big_owner(*in_unit);
      const auto* boss = dynamic_cast<const monster_typed*>(owner.get());
      // A missing owner makes the cast give null, so testing boss first also guards the
      // owner->unit_type() call. An owner that is not of type 4 gives -1.
      return boss && owner->unit_type() == 4 ? boss->monster_type() : -1;
    }
    default:
      return -1;
  }
}

// Only the sign of the index is checked, so an order can come back for an index that has no row.
// make_display_monster looks the row up separately for that reason.
std::unique_ptr<data::monster_make_data> monster_manager::make_default_data(int in_index, bool in_is_for_ui) const {
  if (in_index < 0) return nullptr;
  return std::make_unique<data::monster_make_data>(-1, in_index, 1, 0, 1, -1, 0, -1, nullptr, in_is_for_ui, std::any{},
                                                   0);
}

bool monster_manager::show_brief_popup_using_vec(const std::vector<team::data::unit_index_lv_data>& in_units) const {
  using common_lib::popup::popup_enums;
  if (in_units.empty()) return false;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_BRIEF, in_units);
}

bool monster_manager::show_brief_popup(int in_index, int in_lv) const {
  if (in_index < 0 || in_lv < 1) return false;
  // A single monster is shown as a list of one, with unit type 2 marking it as a monster.
  return show_brief_popup_using_vec({team::data::unit_index_lv_data(2, in_index, in_lv)});
}

int monster_manager::random_boss_index_for_summon(bool in_allow_martin_king) const {
  auto list = data::local_data::getInstance().get_boss_index_vec(true, in_allow_martin_king);
  // A missing list and an empty one both lead to the fallback, so the draw below works on at least
  // one entry.
  if (!list || list->empty()) return FALLBACK_SUMMON_BOSS;
  // The draw is scaled to the list and rounded down: with 5 bosses, 0.73 becomes 3.65 and picks
  // position 3.
  auto pick = static_cast<size_t>(std::floor(platform::random() * static_cast<double>(list->size())));
  // Keeps the position inside the list: a draw of exactly 1 with 5 bosses would give 5, which
  // becomes 4.
  if (pick >= list->size()) pick = list->size() - 1;
  return (*list)[pick];
}

}  // namespace vesk::obj::monster::logic::util
