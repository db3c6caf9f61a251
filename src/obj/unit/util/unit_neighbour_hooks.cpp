/*
 * Fills a process-wide set of replaceable function objects with default calls into the hero, pet,
 * monster, field-object, animal, big-boss and skill managers. Callers reach the set through
 * getInstance() and invoke a hook, which picks the manager or concrete class by unit type, entry
 * index or dynamic type. Where there is no match, the hooks answer with a neutral value such as
 * null, an empty optional, an empty string, -1 or false. Replacing a hook changes the answer for
 * the whole process until clear() assigns the defaults again, which happens on construction and
 * through the reset registry.
 */
#include "obj/unit/util/unit_neighbour_hooks.h"

#include "contents/skill/logic/data/skill_data.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster_big/logic/data/monster_big_data.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/monster_big/ui/monster_big.h"
#include "obj/monster_big/ui/type/bolteron_giant/monster_big_bolteron_giant.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon.h"
#include "obj/monster_big/ui/type/gullam/monster_big_gullam.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak.h"
#include "obj/monster_big_obj/logic/data/monster_big_obj_data.h"
#include "obj/monster_big_obj/logic/util/monster_big_obj_manager.h"
#include "obj/monster_big_obj/ui/monster_big_obj.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::unit::util {

unit_neighbour_hooks& unit_neighbour_hooks::getInstance() {
  static unit_neighbour_hooks instance;
  // The static makes the registration happen once, on the first call. It has to follow the
  // instance, because the registered callback clears that object; the callback needs no capture
  // since a static local can be named directly.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

unit_neighbour_hooks::unit_neighbour_hooks() { clear(); }

// Assigns every hook the class declares. A newly added hook needs a default here as well: calling
// an empty std::function throws std::bad_function_call, and a replacement left out of this method
// would survive a reset.
void unit_neighbour_hooks::clear() {
  // The heroine (0), pets (1), monsters (2), field objects (3), big bosses (4) and
  // animals (7) answer from their records; the other kinds join here.
  unit_local_data = [](int in_unit_type, int in_unit_index) -> const data::unit_local_data* {
    // The pointer handed out owns nothing. Whoever holds on to it depends on the manager still
    // keeping the record, so it is best read at once and not stored.
    if (in_unit_type == 0) return hero::logic::data::local_data::getInstance().get_data();
    if (in_unit_type == 1) return pet::logic::pet_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 2) return monster::logic::util::monster_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 3) return game_obj::logic::util::game_obj_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 7) return animal::logic::util::animal_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 4)
      return monster_big::logic::util::monster_big_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 5)
      return monster_big_obj::logic::util::monster_big_obj_manager::getInstance().get_data(in_unit_index).get();
    // Reached for type 6 and for numbers outside 0 to 7; the types handled above answer with
    // whatever their manager returns, which may be null too.
    return nullptr;
  };
  pic_big = [](int in_unit_type, int in_unit_index) {
    // The return type is deduced, so each branch has to yield the same std::string; that is why
    // the fallback is spelled std::string() and not a literal.
    if (in_unit_type == 0) return hero::logic::hero_manager::getInstance().get_pic_big();
    if (in_unit_type == 1) return pet::logic::pet_manager::getInstance().get_pic_big(in_unit_index);
    return in_unit_type == 2 ? monster::logic::util::monster_manager::getInstance().get_pic_big(in_unit_index)
                             : std::string();
  };
  pic = [](int in_unit_type, int in_unit_index) {
    if (in_unit_type == 0) return hero::logic::hero_manager::getInstance().get_pic();
    return in_unit_type == 2 ? monster::logic::util::monster_manager::getInstance().get_pic(in_unit_index)
                             : std::string();
  };
  pet_type = [](int in_pet_index) {
    auto row = pet::logic::pet_manager::getInstance().get_data(in_pet_index);
    // An empty optional keeps a missing record apart from a pet whose type is 0.
    return row ? std::optional<int>{row->type()} : std::optional<int>{};
  };
  material_index = [](int in_unit_type, int in_unit_index) {
    if (in_unit_type != 2) return -1;
    auto record = monster::logic::util::monster_manager::getInstance().get_data(in_unit_index);
    return record ? record->material_index() : -1;
  };
  // Picks the concrete list class, which later decides how make_reserved_item treats it. The
  // monster and pet lists receive just the two layers, the field-object list also takes the team,
  // and the plain list takes the team and the default id. The layers are moved, which is fine
  // because one return statement runs per call.
  make_enemy_list = [](int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
                       std::shared_ptr<platform::display_object_container> in_ground, int in_team,
                       int in_default_id) -> std::shared_ptr<unit_list> {
    if (in_unit_type == 2)
      return std::make_shared<monster::ui::enemy_monster_list>(std::move(in_sky), std::move(in_ground));
    if (in_unit_type == 1) return std::make_shared<pet::ui::enemy_pet_list>(std::move(in_sky), std::move(in_ground));
    if (in_unit_type == 3)
      return std::make_shared<game_obj::ui::game_obj_list>(std::move(in_sky), std::move(in_ground), in_team);
    return std::make_shared<unit_list>(std::move(in_sky), std::move(in_ground), in_team, in_default_id);
  };
  // Chooses by the dynamic type of the list, not by the unit type in the entry, so an entry is
  // built by the list it is handed to. A list that is none of the three classes, such as the plain
  // unit_list from make_enemy_list, yields false.
  make_reserved_item = [](unit_list& in_list, const data::unit_reserve_data& in_entry) {
    if (auto* pets = dynamic_cast<pet::ui::enemy_pet_list*>(&in_list)) return pets->make_reserved_item(&in_entry);
    if (auto* objects = dynamic_cast<game_obj::ui::game_obj_list*>(&in_list))
      return objects->make_reserved_item(in_entry);
    auto* monsters = dynamic_cast<monster::ui::enemy_monster_list*>(&in_list);
    return monsters && monsters->make_reserved_item(in_entry);
  };
  // The default makes no heroine and returns null, so callers have to test the result until
  // another function is installed.
  make_hero = [](const data::unit_reserve_data&, int) { return std::shared_ptr<unit>{}; };
  make_monster_big = [](const data::unit_reserve_data& in_entry) -> std::shared_ptr<unit> {
    using layers = monster_big::logic::data::monster_big_layer_data;
    // The pointer form of std::any_cast gives null instead of throwing when the entry holds
    // nothing or another type. The type must match exactly, so code that fills the entry has to
    // store a monster_big_layer_data by value.
    const auto* layer_data = std::any_cast<layers>(&in_entry.additional_info());
    if (!layer_data) return nullptr;
    // The entry's index selects the boss class and is also passed on to it. A new kind needs a
    // case here, otherwise it ends in the null of the default branch.
    switch (in_entry.index()) {
      case 3:
        return std::make_shared<monster_big::ui::type::bolteron_giant::monster_big_bolteron_giant>(
            in_entry.index(), *layer_data, in_entry.lv(), false);
      case 0:
        return std::make_shared<monster_big::ui::type::tarak::monster_big_tarak>(in_entry.index(), *layer_data,
                                                                                 in_entry.lv(), false);
      case 1:
        return std::make_shared<monster_big::ui::type::dragon::monster_big_dragon>(in_entry.index(), *layer_data,
                                                                                   in_entry.lv(), false);
      case 2:
        return std::make_shared<monster_big::ui::type::gullam::monster_big_gullam>(in_entry.index(), *layer_data,
                                                                                   in_entry.lv(), false);
      default:
        return nullptr;
    }
  };
  monster_big_items = [](const unit& in_boss) {
    std::vector<std::shared_ptr<unit>> out;
    // The parts are copied as shared pointers, so the returned vector keeps them alive by itself
    // and can be walked while the boss changes its own list. A unit that is not a big boss gives
    // an empty vector.
    if (const auto* boss = dynamic_cast<const monster_big::ui::monster_big*>(&in_boss))
      out.assign(boss->items().begin(), boss->items().end());
    return out;
  };
  monster_big_need_dispose = [](const unit& in_boss) {
    const auto* boss = dynamic_cast<const monster_big::ui::monster_big*>(&in_boss);
    // The cast result is tested first, so a unit of another class answers false and is not
    // dereferenced.
    return boss && boss->need_dispose();
  };
  monster_big_add_child = [](unit& in_boss) {
    auto* boss = dynamic_cast<monster_big::ui::monster_big*>(&in_boss);
    return boss && boss->add_child_reserved_units();
  };
  monster_add_count = [](int in_index, int in_count, bool in_need_save) {
    return monster::logic::info::monster_info_manager::getInstance().add_count(in_index, in_count, in_need_save);
  };
  is_skill_learned = [](int in_skill_index) {
    // Learned means that an info entry exists, which is a different question from skill_use_type
    // below: that one reads the skill's table record, whether or not the skill is learned.
    return contents::skill::logic::info::skill_info_manager::getInstance().get_info(in_skill_index) != nullptr;
  };
  skill_use_type = [](int in_skill_index) {
    const auto row = contents::skill::logic::skill_manager::getInstance().get_data(in_skill_index);
    return row ? std::optional<int>(row->use_type()) : std::optional<int>{};
  };
  hero_record = [] {
    // The record is a copy of the values at this moment. After a level-up it has to be asked for
    // again, as the copy does not follow the info object.
    const auto* info = hero::logic::info::hero_info_manager::getInstance().info();
    if (!info) return std::optional<level_record>{};
    // The heroine's star is a fixed constant here, while pet_record passes the pet's own star;
    // both therefore fit the same level_record.
    return std::optional<level_record>{level_record{
        info->level(), info->lv_max(), hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST, info->is_level_up_lock()}};
  };
  pet_record = [](int in_pet_index) {
    const auto* info = pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
    if (!info) return std::optional<level_record>{};
    return std::optional<level_record>{
        level_record{info->level(), info->lv_max(), info->star(), info->is_level_up_lock()}};
  };
  // No slots at all, which is different from slots holding -1: a loop over the result simply does
  // not run.
  party_data_vec = [](int) { return std::vector<int>{}; };
  hero_level_up_auto = [](const unit_level_up_data& in_data) {
    // The address passed on belongs to the caller's object and is good for the length of this
    // call.
    return hero::logic::hero_manager::getInstance().level_up_auto(&in_data);
  };
  pet_level_up_auto = [](const unit_level_up_data&) { return false; };
  hero_save = [] { hero::logic::hero_manager::getInstance().save(); };
  pet_save = [] { pet::logic::info::pet_info_manager::getInstance().save(); };
  mission_save = [] {};
}

}  // namespace vesk::obj::unit::util
