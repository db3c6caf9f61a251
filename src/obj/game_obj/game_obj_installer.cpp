// The field objects' provider of the objects other units make, a pet's guards among them
// (game_obj_service), joined to the start-up list.
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "logic/battle/battle_manager.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/game_obj/ui/util_game_obj.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/team/my_side_parts.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/game_obj_parts.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::game_obj {

namespace {

// Made on the maker's side's list.
struct field_objects : ::vesk::logic::services::game_obj_service {
  // Translates a service order into the argument list of util_game_obj. It returns false, and
  // makes nothing, when the order has no owner or the owner's team has no field object list.
  bool make_game_obj(const ::vesk::logic::services::game_obj_make_order& in_order) override {
    if (!in_order.owner) return false;
    // The cast yields null both when the team has no list and when its list is of another class,
    // so one check covers both. The local shared_ptr keeps the list alive while its raw pointer is
    // in use below.
    auto list = std::dynamic_pointer_cast<ui::game_obj_list>(
        ::vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(in_order.owner->team()));
    if (!list) return false;
    // Both stat groups run attack, skill attack, defence, skill defence, max hp. An order carries
    // buff ratios for attack and defence only, so the others are 0: ratios 0.2 and 0.1 become
    // {0.2, 0, 0.1, 0, 0}. The empty braces pass no additional info, and the false after the
    // ratios asks for no effect.
    return ui::util_game_obj::getInstance().make_game_obj(
        in_order.index, in_order.maker_id, in_order.lv, in_order.reinforcement_lv, in_order.transcedence_lv,
        in_order.star, in_order.x, in_order.y, list.get(),
        {in_order.attack, in_order.skill_attack, in_order.defence, in_order.skill_defence, in_order.max_hp},
        in_order.live_duration, {}, {in_order.attack_buff_ratio, 0, in_order.defence_buff_ratio, 0, 0}, false,
        in_order.is_stat_ratio, in_order.owner);
  }
};

// The field objects' records (unit type 3): the record, the abilities of a grade, the
// file name and the pet and obstacle marks.
struct field_object_records : ::vesk::logic::services::null_unit_record_service {
  static logic::util::game_obj_manager& records() { return logic::util::game_obj_manager::getInstance(); }
  // The unnamed first argument is the unit type. It is ignored here and in the methods below
  // because this share is joined under type 3 alone. The returned pointer owns nothing and is good
  // only as long as the record lives; it is null when the lookup finds no record.
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    return records().get_data(in_unit_index).get();
  }
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int, int in_unit_index, int in_grade) override {
    // The record is checked first, so an unknown index gives null instead of a call on a missing
    // record.
    const auto record = records().get_data(in_unit_index);
    return record ? record->get_ability_item(in_grade) : nullptr;
  }
  // This and the two marks below pass the index straight on, so the manager decides the answer for
  // an index without a record.
  std::string get_file_name(int, int in_unit_index) override { return records().file_name(in_unit_index); }
  bool is_pet_obj(int, int in_unit_index) override { return records().is_pet_obj(in_unit_index); }
  bool is_obstacle_obj(int, int in_unit_index) override { return records().is_obstacle_obj(in_unit_index); }
};

// The enemy side's field objects: their list and its reserved entries.
struct enemy_field_objects : ::vesk::logic::services::null_enemy_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int in_team, int) override {
    // Null tells the caller that this share does not make lists of that unit type. For type 3 each
    // call makes a new list, which takes over the sky and ground layers passed in.
    if (in_unit_type != 3) return nullptr;
    return std::make_shared<ui::game_obj_list>(std::move(in_sky), std::move(in_ground), in_team);
  }
  // The caller knows only the base list type. A list of another class gives false and the entry is
  // left unused.
  bool make_reserved_item(::vesk::obj::unit::unit_list& in_list,
                          const ::vesk::obj::unit::data::unit_reserve_data& in_entry) override {
    auto* list = dynamic_cast<ui::game_obj_list*>(&in_list);
    return list && list->make_reserved_item(in_entry);
  }
};

// What the unit core's summoning skills and abilities make: field objects on their list.
struct unit_field_objects : ::vesk::obj::unit::game_obj_parts {
  // Lets the unit core recognise a field object list without knowing its class.
  bool is_game_obj_list(const ::vesk::obj::unit::unit_list& in_list) override {
    return dynamic_cast<const ui::game_obj_list*>(&in_list) != nullptr;
  }
  // Here the caller supplies the list, whereas field_objects finds it from the owner's team; the
  // maker therefore does not decide which side the object joins. Effect, additional info and all
  // five buff ratios come from the caller too.
  bool make_game_obj(int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv, int in_transcedence_lv,
                     int in_star, double in_x, double in_y, ::vesk::obj::unit::unit_list& in_list,
                     ::vesk::obj::unit::game_obj_parts::stats in_unit_stats, double in_live_duration,
                     std::any in_additional_info, ::vesk::obj::unit::game_obj_parts::stats in_buff_ratios,
                     bool in_need_effect, bool in_use_stat_ratio, const ::vesk::obj::unit::unit* in_maker) override {
    auto* list = dynamic_cast<ui::game_obj_list*>(&in_list);
    // When the cast fails, the right side is not evaluated, so nothing is made and the additional
    // info is not moved from.
    return list && ui::util_game_obj::getInstance().make_game_obj(
                       in_index, in_maker_id, in_lv, in_reinforcement_lv, in_transcedence_lv, in_star, in_x, in_y, list,
                       in_unit_stats, in_live_duration, std::move(in_additional_info), in_buff_ratios, in_need_effect,
                       in_use_stat_ratio, in_maker);
  }
};

// Registers the provider behind game_obj_service, through which code elsewhere orders field
// objects without including this module's classes.
void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::game_obj_service>(
      std::make_shared<field_objects>());
}

// The player's field objects: their list.
struct my_field_objects : ::vesk::logic::services::null_my_side_service {
  // The player's counterpart of the enemy list factory: same list class and same refusal of other
  // unit types, told apart later by the team number. It has no method for reserved entries of its
  // own, so those keep the behaviour of the null service.
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int in_team) override {
    if (in_unit_type != ::vesk::obj::unit::unit_enum::UNIT_TYPE_GAME_OBJ) return nullptr;
    return std::make_shared<ui::game_obj_list>(std::move(in_sky), std::move(in_ground), in_team);
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(
      3, std::make_shared<field_object_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>("game_obj",
                                                                               std::make_shared<enemy_field_objects>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::my_side_parts>("game_obj",
                                                                            std::make_shared<my_field_objects>());
  ::vesk::logic::services::registry::join<::vesk::obj::unit::game_obj_parts>(std::make_shared<unit_field_objects>());
}
// The keys must match what the readers look up: the records are joined under unit type 3, the two
// sides under "game_obj", and the unit core's part without a key.
VESK_START_UP(wiring, game_obj, &join_shares)

}  // namespace

// This stands apart from the wiring step because it installs a whole service, while the shares
// above only add this kind's part to services assembled from several kinds.
VESK_START_UP(providers, game_obj, &install_providers)

}  // namespace vesk::obj::game_obj
