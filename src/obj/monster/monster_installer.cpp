/*
 * Connects the monster code to the service interfaces that other layers call. The adapter structs
 * hold no data: they forward to the monster singletons, the factory and the unit lists, and turn
 * missing rows into the empty answers the interfaces use. Start-up runs three separate steps:
 * join_shares adds the shares for records and for both sides, install_providers installs the
 * monster_service, and install binds the save group and the reset of saved data.
 */
#include "obj/monster/monster_installer.h"

#include <memory>
#include <string>
#include <vector>

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/monster_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/save_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/monster/ui/monster_summon.h"
#include "obj/monster/ui/my_monster_list.h"
#include "obj/monster/ui/type/monster_drooby.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/team/my_side_parts.h"
#include "obj/unit/display_unit_handle.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::monster {

void monster_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("monster", logic::data::save_data::getInstance());
  // The lambda looks the manager up when the reset runs, so joining it here does not create the
  // manager. The reset empties the kill counts and saves.
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "monster", [] { logic::info::monster_info_manager::getInstance().reset(); });
}

namespace {

using any_unit = ::vesk::obj::unit::unit;

// The monster rules units call: kill counts, a monster's kind and the summons.
struct monsters : ::vesk::logic::services::monster_service {
  bool add_count(int in_index, int in_count, bool in_need_save) override {
    return logic::info::monster_info_manager::getInstance().add_count(in_index, in_count, in_need_save);
  }
  // The interface takes a reference, so the manager's null case cannot arise from here; -1 still
  // means a unit without a monster type.
  int get_monster_type(const any_unit& in_unit) override {
    return logic::util::monster_manager::getInstance().get_monster_type(&in_unit);
  }
  bool make_monster_using_summon(const ::vesk::logic::services::summon_order& in_order) override {
    // The order's fields are unpacked by position. The added stats run attack, skill attack,
    // defence, skill defence, hp, and two swapped arguments of the same type would still compile,
    // so keep this list in step with monster_summon::make.
    return ui::monster_summon::make(in_order.monster_index, in_order.x, in_order.y, in_order.maker, in_order.list,
                                    in_order.attack_add, in_order.skill_attack_add, in_order.defence_add,
                                    in_order.skill_defence_add, in_order.hp_add, in_order.live_duration,
                                    in_order.use_maker_stat, in_order.additional_info, in_order.make_type);
  }
  std::vector<int> get_boss_index_vec_for_summon() override {
    // A missing list becomes an empty one. The second argument is the one
    // random_boss_index_for_summon fills from in_allow_martin_king; here it is fixed to false.
    // There is no fallback boss on this path, so callers must handle an empty result.
    return logic::data::local_data::getInstance().get_boss_index_vec(true, false).value_or(std::vector<int>{});
  }
  std::vector<int> get_normal_index_vec_for_summon() override {
    return logic::data::local_data::getInstance().get_normal_index_vec_for_summon(-1, -1).value_or(std::vector<int>{});
  }
  // Only a monster_drooby has an index to change into; the run-time cast gives null for any other
  // unit, which answers -1.
  int get_change_unit_index(const any_unit& in_unit) override {
    const auto* drooby = dynamic_cast<const ui::type::monster_drooby*>(&in_unit);
    return drooby ? drooby->change_unit_index() : -1;
  }
  bool is_boom_type(int in_unit_type, int in_unit_index) override {
    return logic::util::monster_manager::getInstance().is_boom_type(in_unit_type, in_unit_index);
  }
  std::unique_ptr<::vesk::logic::services::display_unit> make_display_monster(int in_index) override {
    const auto data = logic::util::monster_manager::getInstance().make_default_data(in_index, true);
    // Two different failures are caught: a negative index yields no order, and an index without a
    // row yields an order that has nothing to build from.
    if (!data || !logic::util::monster_manager::getInstance().get_data(in_index)) return nullptr;
    // The order stays owned by this function and the factory gets a bare pointer, which is valid
    // only until the return.
    auto made = ui::monster_factory().make(data.get());
    if (!made) return nullptr;
    // The handle takes over the unit, so the display monster is released together with the handle.
    return std::make_unique<::vesk::obj::unit::display_unit_handle>(std::move(made));
  }
};

// The monsters' records (unit type 2): the record, the portraits, the boss material and
// the abilities of a grade.
struct monster_records : ::vesk::logic::services::null_unit_record_service {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    // The shared pointer from get_data ends with this statement, so the returned pointer is good
    // only while another owner, such as the table, keeps the row. Callers must not hold it beyond
    // that.
    return logic::util::monster_manager::getInstance().get_data(in_unit_index).get();
  }
  std::string get_pic_big(int, int in_unit_index) override {
    return logic::util::monster_manager::getInstance().get_pic_big(in_unit_index);
  }
  std::string get_pic(int, int in_unit_index) override {
    return logic::util::monster_manager::getInstance().get_pic(in_unit_index);
  }
  // The unit type is ignored, as in the other lookups here, because this share is joined for type
  // 2 alone. A missing row gives -1.
  int get_material_index(int, int in_unit_index) override {
    const auto record = logic::util::monster_manager::getInstance().get_data(in_unit_index);
    return record ? record->material_index() : -1;
  }
  // Null covers a missing row; the grade is passed to the row as it is, without a range check
  // here.
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int, int in_unit_index, int in_grade) override {
    const auto record = logic::util::monster_manager::getInstance().get_data(in_unit_index);
    return record ? record->get_ability_item(in_grade) : nullptr;
  }
};

// The enemy side's monsters: their list and its reserved entries.
struct enemy_monsters : ::vesk::logic::services::null_enemy_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int, int) override {
    // This share makes lists for monsters only and answers null for other unit types. The two
    // trailing numbers of the call are not used.
    if (in_unit_type != 2) return nullptr;
    return std::make_shared<ui::enemy_monster_list>(std::move(in_sky), std::move(in_ground));
  }
  bool make_reserved_item(::vesk::obj::unit::unit_list& in_list,
                          const ::vesk::obj::unit::data::unit_reserve_data& in_entry) override {
    // The list arrives as the general type. One that is not an enemy_monster_list gives null in
    // the cast and the call returns false, the same answer as a reservation that could not be
    // made.
    auto* list = dynamic_cast<ui::enemy_monster_list*>(&in_list);
    return list && list->make_reserved_item(in_entry);
  }
};

// The player's monsters: their list.
struct my_monsters : ::vesk::logic::services::null_my_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int) override {
    // The same rule as on the enemy side: null for any unit type but monsters. This side overrides
    // no reservation call, since only the enemy list builds units from reservations.
    if (in_unit_type != ::vesk::obj::unit::unit_enum::UNIT_TYPE_MONSTER) return nullptr;
    return std::make_shared<ui::my_monster_list>(std::move(in_sky), std::move(in_ground));
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(2, std::make_shared<monster_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>("monster",
                                                                               std::make_shared<enemy_monsters>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::my_side_parts>("monster", std::make_shared<my_monsters>());
}
VESK_START_UP(wiring, monster, &join_shares)

}  // namespace

// The monster_service is installed whole, without a key, whereas the shares above are joined under
// a key, 2 or "monster". The monsters adapter has no state, so one shared instance serves every
// caller.
void monster_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::monster_service>(std::make_shared<monsters>());
}

// Providers and features are registered apart, so the service can be installed without binding the
// save group.
VESK_START_UP(providers, monster, &monster_installer::install_providers)
VESK_START_UP(features, monster, &monster_installer::install)

}  // namespace vesk::obj::monster
