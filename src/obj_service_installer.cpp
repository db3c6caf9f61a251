/*
 * Adapts the managers, records and lists of the unit kinds to the interfaces under logic/services,
 * so that callers can ask about units without knowing their concrete classes. The adapter structs
 * have no fields: they forward to a singleton or work on the unit or list passed in, using
 * dynamic_cast where only one class has the answer. obj_service_installer::install() creates the
 * adapters and files them in the registry under their interface types. A lookup that finds nothing
 * is mostly answered with null, nullopt, an empty value, -1 or false, so callers have to test for
 * these.
 */
#include "obj_service_installer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/skill/logic/data/skill_data.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_effect_data.h"
#include "contents/skill/logic/skill_enum.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/battle_unit_service.h"
#include "logic/services/bullet_service.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/my_side_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "logic/services/unit_record_service.h"
#include "my_side_provider.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/game_obj/logic/data/game_obj_data.h"
#include "obj/game_obj/logic/util/game_obj_manager.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/monster/ui/type/monster_drooby.h"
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
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill.h"

namespace vesk {

namespace {

using logic::services::registry;
using obj::unit::unit;
using obj::unit::unit_list;
using obj::unit::data::unit_reserve_data;

// The heroine (0), pets (1), monsters (2), field objects (3), big bosses (4), their
// parts (5) and animals (7) answer from their records.
struct unit_records : logic::services::unit_record_service {
  // Picks the manager by unit type and hands back a bare pointer. The .get() calls pass on no
  // ownership, so a caller must not delete the record or count on it outliving the manager's own
  // copy. get_ratios and get_placement are built on this method, so a type added here reaches them
  // too.
  const obj::unit::data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) override {
    switch (in_unit_type) {
      // The index plays no part for type 0: (0, 0) and (0, 5) give the same record.
      case 0:
        return obj::hero::logic::data::local_data::getInstance().get_data();
      case 1:
        return obj::pet::logic::pet_manager::getInstance().get_data(in_unit_index).get();
      case 2:
        return obj::monster::logic::util::monster_manager::getInstance().get_data(in_unit_index).get();
      case 3:
        return obj::game_obj::logic::util::game_obj_manager::getInstance().get_data(in_unit_index).get();
      case 4:
        return obj::monster_big::logic::util::monster_big_manager::getInstance().get_data(in_unit_index).get();
      case 5:
        return obj::monster_big_obj::logic::util::monster_big_obj_manager::getInstance().get_data(in_unit_index).get();
      case 7:
        return obj::animal::logic::util::animal_manager::getInstance().get_data(in_unit_index).get();
      // Type 6 and numbers outside 0 to 7 end here. The null is what the methods below test before
      // they read a record.
      default:
        return nullptr;
    }
  }
  std::string get_unit_name(int in_unit_type, int in_unit_index) override {
    return obj::unit::unit_manager::getInstance().get_unit_name(in_unit_type, in_unit_index);
  }
  int get_unit_sub_type2(int in_unit_type, int in_unit_index) override {
    return obj::unit::unit_manager::getInstance().get_unit_sub_type2(in_unit_type, in_unit_index);
  }
  // An empty optional means there is no record, which is different from a record whose ratios
  // happen to be zero.
  std::optional<logic::services::unit_record_ratios> get_ratios(int in_unit_type, int in_unit_index) override {
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    if (!rec) return std::nullopt;
    // The values fill unit_record_ratios by position, so this order has to follow the order of its
    // fields.
    return logic::services::unit_record_ratios{rec->attack_ratio(), rec->defence_ratio(), rec->skill_attack_ratio(),
                                               rec->skill_defence_ratio(), rec->hp_ratio()};
  }
  std::optional<logic::services::unit_placement> get_placement(int in_unit_type, int in_unit_index) override {
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    // A record can be present without a base stat, so both are checked before the stat is read.
    // For such a unit get_ratios still answers while this method gives nullopt.
    if (!rec || !rec->base_stat()) return std::nullopt;
    return logic::services::unit_placement{rec->base_stat()->pos_type(), rec->base_stat()->range()};
  }
  // Covers the heroine, pets and monsters, whereas get_pic below leaves pets out: type 1 can have
  // a big picture here but always gets an empty string there. For the heroine the index is ignored
  // in both.
  std::string get_pic_big(int in_unit_type, int in_unit_index) override {
    if (in_unit_type == 0) return obj::hero::logic::hero_manager::getInstance().get_pic_big();
    if (in_unit_type == 1) return obj::pet::logic::pet_manager::getInstance().get_pic_big(in_unit_index);
    if (in_unit_type == 2) return obj::monster::logic::util::monster_manager::getInstance().get_pic_big(in_unit_index);
    return {};
  }
  std::string get_pic(int in_unit_type, int in_unit_index) override {
    if (in_unit_type == 0) return obj::hero::logic::hero_manager::getInstance().get_pic();
    if (in_unit_type == 2) return obj::monster::logic::util::monster_manager::getInstance().get_pic(in_unit_index);
    return {};
  }
  int get_material_index(int in_unit_type, int in_unit_index) override {
    // -1 stands for two cases, a unit that is no monster and a monster without a record, and the
    // caller cannot tell them apart.
    if (in_unit_type != 2) return -1;
    auto record = obj::monster::logic::util::monster_manager::getInstance().get_data(in_unit_index);
    return record ? record->material_index() : -1;
  }
  // Only monsters, field objects and big bosses are looked up here; other types give null. The
  // result is a bare pointer and keeps no record alive by itself.
  const logic::ability::ability_stat_data* get_ability_item(int in_unit_type, int in_unit_index,
                                                            int in_grade) override {
    // The auto parameter lets one null check serve whatever pointer type each manager returns. The
    // grade is captured, so the cases below differ only in the manager they ask.
    auto from = [in_grade](const auto& in_record) {
      return in_record ? in_record->get_ability_item(in_grade) : nullptr;
    };
    switch (in_unit_type) {
      case 2:
        return from(obj::monster::logic::util::monster_manager::getInstance().get_data(in_unit_index));
      case 3:
        return from(obj::game_obj::logic::util::game_obj_manager::getInstance().get_data(in_unit_index));
      case 4:
        return from(obj::monster_big::logic::util::monster_big_manager::getInstance().get_data(in_unit_index));
      default:
        return nullptr;
    }
  }
  std::string get_file_name(int in_unit_type, int in_unit_index) override {
    if (in_unit_type != 3) return {};
    return obj::game_obj::logic::util::game_obj_manager::getInstance().file_name(in_unit_index);
  }
  bool is_pet_obj(int in_unit_type, int in_unit_index) override {
    // The type is tested first, so the index of another kind never reaches the field object
    // manager: (2, 4) is false even if field object 4 is a pet object. is_obstacle_obj relies on
    // the same order.
    return in_unit_type == 3 && obj::game_obj::logic::util::game_obj_manager::getInstance().is_pet_obj(in_unit_index);
  }
  std::vector<int> get_all_index_vec(int in_unit_type) override {
    if (in_unit_type != 1) return {};
    // If the table has no list, the caller gets an empty vector. Vectors of different element
    // types do not convert into each other, so this line needs int32_t and int to be the same
    // type.
    return obj::pet::logic::data::local_data::getInstance().get_all_index_vec().value_or(std::vector<int32_t>{});
  }
  bool is_obstacle_obj(int in_unit_type, int in_unit_index) override {
    return in_unit_type == 3 &&
           obj::game_obj::logic::util::game_obj_manager::getInstance().is_obstacle_obj(in_unit_index);
  }
};

// Monster rules for callers that hold only an index, a unit or a summon order. Counts go to
// monster_info_manager, types and summoning go to monster_manager, and the index lists come from
// the monsters' local_data.
struct monsters : logic::services::monster_service {
  bool add_count(int in_index, int in_count, bool in_need_save) override {
    return obj::monster::logic::info::monster_info_manager::getInstance().add_count(in_index, in_count, in_need_save);
  }
  int get_monster_type(const unit& in_unit) override {
    return obj::monster::logic::util::monster_manager::getInstance().get_monster_type(&in_unit);
  }
  // Unpacks the order into positional arguments. A field added to summon_order has no effect on
  // the summoned monster until it is passed on here as well, and the sequence must match the
  // manager's parameters.
  bool make_monster_using_summon(const logic::services::summon_order& in_order) override {
    return obj::monster::logic::util::monster_manager::getInstance().make_monster_using_summon(
        in_order.monster_index, in_order.x, in_order.y, in_order.maker, in_order.list, in_order.attack_add,
        in_order.skill_attack_add, in_order.defence_add, in_order.skill_defence_add, in_order.hp_add,
        in_order.live_duration, in_order.use_maker_stat, in_order.additional_info, in_order.make_type);
  }
  // A missing list becomes an empty vector, here and in the method for normal monsters below, so a
  // caller that picks one entry must check for empty first.
  std::vector<int> get_boss_index_vec_for_summon() override {
    return obj::monster::logic::data::local_data::getInstance()
        .get_boss_index_vec(true, false)
        .value_or(std::vector<int>{});
  }
  std::vector<int> get_normal_index_vec_for_summon() override {
    return obj::monster::logic::data::local_data::getInstance().get_normal_index_vec_for_summon(-1, -1).value_or(
        std::vector<int>{});
  }
  int get_change_unit_index(const unit& in_unit) override {
    // The index is kept on the unit object and not in a record, hence the cast. A unit of another
    // class gives -1.
    const auto* drooby = dynamic_cast<const obj::monster::ui::type::monster_drooby*>(&in_unit);
    return drooby ? drooby->change_unit_index() : -1;
  }
  bool is_boom_type(int in_unit_type, int in_unit_index) override {
    return obj::monster::logic::util::monster_manager::getInstance().is_boom_type(in_unit_type, in_unit_index);
  }
};

struct bullets : logic::services::bullet_service {
  bool make_bullet(const obj::unit::attack::attack_shot& in_shot) override {
    return obj::bullet::logic::bullet_manager::getInstance().make_bullet(in_shot);
  }
};

// Builds the enemy side in two steps: make_unit_list creates an empty-handed list object for a
// unit type, and make_reserved_item later receives that list as a plain unit_list and finds its
// class again by casting. Big bosses have no list here; make_monster_big creates them one at a
// time, and the monster_big methods then work on them through the unit base class.
struct enemy_side : logic::services::enemy_side_service {
  std::shared_ptr<unit_list> make_unit_list(int in_unit_type,
                                            std::shared_ptr<platform::display_object_container> in_sky,
                                            std::shared_ptr<platform::display_object_container> in_ground, int in_team,
                                            int) override {
    // Every branch returns, so the two layers are moved from at most once. Only the field object
    // list is told its team; the last parameter has no name because it is not used. A type other
    // than 1, 2 or 3 gives null.
    if (in_unit_type == 2)
      return std::make_shared<obj::monster::ui::enemy_monster_list>(std::move(in_sky), std::move(in_ground));
    if (in_unit_type == 1)
      return std::make_shared<obj::pet::ui::enemy_pet_list>(std::move(in_sky), std::move(in_ground));
    if (in_unit_type == 3)
      return std::make_shared<obj::game_obj::ui::game_obj_list>(std::move(in_sky), std::move(in_ground), in_team);
    return nullptr;
  }
  std::shared_ptr<unit> make_hero(const unit_reserve_data& in_entry, int in_team) override {
    // Only the two levels and the team are passed on; the index and the additional info of the
    // entry are not read for a hero.
    return make_side_hero(in_entry.lv(), in_entry.reinforcement_lv(), in_team);
  }
  // The class of the list decides how the entry is used, not the entry itself, so the caller must
  // pair them correctly. A list of another class makes nothing and gives false.
  bool make_reserved_item(unit_list& in_list, const unit_reserve_data& in_entry) override {
    // This list takes the entry by address while the other two take a reference. The address comes
    // from a reference, so it is not null.
    if (auto* pets = dynamic_cast<obj::pet::ui::enemy_pet_list*>(&in_list)) return pets->make_reserved_item(&in_entry);
    if (auto* objects = dynamic_cast<obj::game_obj::ui::game_obj_list*>(&in_list))
      return objects->make_reserved_item(in_entry);
    auto* monsters = dynamic_cast<obj::monster::ui::enemy_monster_list*>(&in_list);
    // The && stops before the call when the cast failed, so a null list is never used.
    return monsters && monsters->make_reserved_item(in_entry);
  }
  // The entry must carry its layers as a monster_big_layer_data inside additional_info, and its
  // index chooses the class.
  std::shared_ptr<unit> make_monster_big(const unit_reserve_data& in_entry) override {
    namespace type = obj::monster_big::ui::type;
    using layers = obj::monster_big::logic::data::monster_big_layer_data;
    // Given a pointer, any_cast returns null on a mismatch instead of throwing. The stored type
    // must match exactly: a pointer to the layers held in the any would not be found.
    const auto* layer_data = std::any_cast<layers>(&in_entry.additional_info());
    // The cases below dereference layer_data, so an entry without layers has to leave here.
    if (!layer_data) return nullptr;
    // The index selects the class and is also handed to its constructor. Index 2 builds a
    // monster_big_gullam and index 4 gives null, so a new boss needs its own case here.
    switch (in_entry.index()) {
      case 0:
        return std::make_shared<type::tarak::monster_big_tarak>(in_entry.index(), *layer_data, in_entry.lv(), false);
      case 1:
        return std::make_shared<type::dragon::monster_big_dragon>(in_entry.index(), *layer_data, in_entry.lv(), false);
      case 2:
        return std::make_shared<type::gullam::monster_big_gullam>(in_entry.index(), *layer_data, in_entry.lv(), false);
      case 3:
        return std::make_shared<type::bolteron_giant::monster_big_bolteron_giant>(in_entry.index(), *layer_data,
                                                                                  in_entry.lv(), false);
      default:
        return nullptr;
    }
  }
  // Returns a new vector whose elements share ownership with the boss, so the caller can loop over
  // it even if the boss changes its own list meanwhile. A unit that is no big boss gives an empty
  // vector.
  std::vector<std::shared_ptr<unit>> monster_big_items(const unit& in_monster_big) override {
    std::vector<std::shared_ptr<unit>> out;
    if (const auto* boss = dynamic_cast<const obj::monster_big::ui::monster_big*>(&in_monster_big))
      out.assign(boss->items().begin(), boss->items().end());
    return out;
  }
  bool monster_big_need_dispose(const unit& in_monster_big) override {
    const auto* boss = dynamic_cast<const obj::monster_big::ui::monster_big*>(&in_monster_big);
    // A failed cast gives false, so a unit of another class never asks to be disposed through this
    // method.
    return boss && boss->need_dispose();
  }
  bool monster_big_add_child(unit& in_monster_big) override {
    auto* boss = dynamic_cast<obj::monster_big::ui::monster_big*>(&in_monster_big);
    return boss && boss->add_child_reserved_units();
  }
  // Unlike monster_big_move below, this has no fallback: a unit that is not a big boss stays where
  // it is and the answer is false.
  bool monster_big_add_pos_x(unit& in_monster_big, double in_dx) override {
    auto* boss = dynamic_cast<obj::monster_big::ui::monster_big*>(&in_monster_big);
    return boss && boss->add_pos_x(in_dx);
  }
  bool monster_big_move(unit& in_monster_big, double in_dx) override {
    if (auto* boss = dynamic_cast<obj::monster_big::ui::monster_big*>(&in_monster_big)) return boss->move(in_dx);
    // Other units are simply shifted: with x at 100 and in_dx at -30, x becomes 70 and the answer
    // is true. The sum is made in double and narrowed to float only when it is stored.
    in_monster_big.set_x(static_cast<float>(in_monster_big.x() + in_dx));
    return true;
  }
  bool make_pet_using_summon(const unit& in_maker, int in_pet_index, double in_x, double in_y,
                             int in_make_type) override {
    // The cast gives null both when the battle has no enemy pet list and when the list is of
    // another class. Holding the shared pointer keeps the list alive until the pet has been made.
    auto pets = std::dynamic_pointer_cast<obj::pet::ui::enemy_pet_list>(
        logic::battle::battle_manager::getInstance().enemy_pet_list());
    const auto record = obj::pet::logic::pet_manager::getInstance().get_data(in_pet_index);
    // The record is needed for its star, so an unknown pet index is turned away before make_item
    // is called.
    if (!pets || !record) return false;
    // Levels come from the maker and the star from the pet's own record: a maker at lv 50
    // summoning a pet whose record has star 3 passes 50 and 3. The maker's id goes along too. A
    // null result from make_item is reported as false.
    return pets->make_item(in_pet_index, in_maker.lv(), in_maker.reinforcement_lv(), in_maker.transcedence_lv(),
                           record->star(), in_x, in_y, true, in_make_type, in_maker.id(), -1, false) != nullptr;
  }
  std::shared_ptr<unit> monster_big_owner(const unit& in_part) override {
    const auto* part = dynamic_cast<const obj::monster_big_obj::ui::monster_big_obj*>(&in_part);
    // A unit that is not a big-boss part gives null and not the unit itself, so a caller that
    // wants a main unit in both cases must supply that fallback.
    return part ? part->owner() : nullptr;
  }
  bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                               int in_reinforcement_lv) override {
    return obj::pet::logic::pet_manager::getInstance().refresh_global_buff_item(
        in_pet_index, in_team, in_star, in_dungeon_index, in_lv, in_reinforcement_lv);
  }
};

// The units and sides the battle registry holds, read for its notices and removals.
struct battle_units : logic::services::battle_unit_service {
  std::optional<logic::services::battle_unit_info> get_info(const unit& in_unit) override {
    // A snapshot of the moment of the call, including is_disposed, so it should be asked for again
    // after a removal and not kept. This implementation always returns a value.
    return logic::services::battle_unit_info{in_unit.team(),       in_unit.unit_type(),     in_unit.index(),
                                             in_unit.name(),       in_unit.name_sub_type(), in_unit.star(),
                                             in_unit.is_disposed()};
  }
  bool remove_unit_in_list(obj::team::team_abstract& in_team, const std::shared_ptr<unit>& in_unit) override {
    return in_team.remove_unit_in_list(in_unit);
  }
  std::shared_ptr<unit> get_unit(int in_team, int in_unit_type, int in_unit_index, bool in_is_remove,
                                 bool in_is_only_dead) override {
    const auto* side = logic::battle::battle_manager::getInstance().get_util_team(in_team);
    // Null can mean that the team has no side or that its side returned no unit; the two look the
    // same to the caller.
    return side ? side->get_unit(in_unit_type, in_unit_index, in_is_remove, in_is_only_dead) : nullptr;
  }
};

// The learned skills, the skill records and the unit rules of berserker mode, the
// after-revival invincibility and the iron ball.
struct skills : logic::services::skill_service {
  // Fetched on each call and not stored, so creating this adapter in install() does not touch
  // util_ability.
  static const obj::unit::util::util_ability& abilities() { return obj::unit::util::util_ability::getInstance(); }
  bool berserker_mode_start(unit& in_unit, double in_prob, double in_duration) override {
    return abilities().berserker_mode_start(&in_unit, in_prob, in_duration);
  }
  bool berserker_mode_end(unit& in_unit, int in_skill_index) override {
    return abilities().berserker_mode_end(&in_unit, in_skill_index);
  }
  bool invincible_after_revival(unit& in_unit) override { return abilities().invincible_after_revival(&in_unit); }
  // Skill 67 as an ability of the attacker: no notice, forced, no retry when it finds nobody.
  bool use_iron_ball(unit& in_unit, const std::vector<std::shared_ptr<unit>>& in_targets) override {
    constexpr int IRON_BALL = 67;
    const auto* stats = in_unit.stat();
    // A unit without stats still throws the ball, with 0 for both skill attack figures. The effect
    // is built as const and moved into the call, so this method keeps no share of it and cannot
    // change it afterwards.
    auto effect = std::make_shared<const contents::skill::logic::skill_effect_data>(
        IRON_BALL, 0, 0.7, 1, -1, nullptr, 0, false, stats ? stats->skill_attack() : 0,
        stats ? stats->origin_skill_attack_add_infinity() : 0, true);
    return obj::unit::util::util_skill::getInstance().use_skill_using_target(&in_unit, IRON_BALL, in_targets, false,
                                                                             std::move(effect), 0, true, 0, true);
  }
  bool is_skill_learned(int in_skill_index) override {
    // Looks only at the player's own learned skills. For the enemy's, use get_learned_skill with
    // in_is_enemy set.
    return contents::skill::logic::info::skill_info_manager::getInstance().get_info(in_skill_index) != nullptr;
  }
  std::optional<int> get_use_type(int in_skill_index) override {
    const auto row = contents::skill::logic::skill_manager::getInstance().get_data(in_skill_index);
    // Reads the skill record and not the learned skills, so it can answer for a skill nobody has
    // learned. The explicit std::optional<int> is required because an int and std::nullopt have no
    // common type in a conditional expression.
    return row ? std::optional<int>(row->use_type()) : std::nullopt;
  }
  std::string str_name(int in_skill_index) override {
    return contents::skill::logic::skill_manager::getInstance().str_name(in_skill_index);
  }
  std::string str_desc(int in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                       double in_duration, int in_target_type) override {
    return contents::skill::logic::skill_manager::getInstance().str_desc(in_skill_index, in_ratio, in_probability,
                                                                         in_cooltime, in_duration, in_target_type);
  }
  std::optional<logic::services::skill_picture> get_picture(int in_skill_index) override {
    const auto row = contents::skill::logic::skill_manager::getInstance().get_data(in_skill_index);
    if (!row) return std::nullopt;
    // The passive flag is worked out here by comparing the use type, so callers need not know the
    // skill_enum constants. Path and flags go in by position.
    return logic::services::skill_picture{row->icon_file_path(),
                                          row->use_type() == contents::skill::logic::skill_enum::USE_TYPE_PASSIVE,
                                          row->is_passive_slot_only()};
  }
  std::string get_empty_img_path(int in_slot_index) override {
    return contents::skill::logic::skill_manager::getInstance().get_empty_img_path(in_slot_index);
  }
  // Own and enemy sets are kept apart in the manager, so the same set and slot numbers can name
  // different skills depending on in_is_enemy.
  int get_equipped_skill_index(bool in_is_enemy, int in_set, int in_slot) override {
    const auto& sets = contents::skill::logic::set_info::skill_set_info_manager::getInstance();
    return in_is_enemy ? sets.get_skill_index_enemy(in_set, in_slot) : sets.get_skill_index(in_set, in_slot);
  }
  bool is_skill_equipped(bool in_is_enemy, int in_set, int in_skill_index) override {
    const auto& sets = contents::skill::logic::set_info::skill_set_info_manager::getInstance();
    const auto set = in_is_enemy ? sets.get_info_enemy(in_set) : sets.get_info(in_set);
    // A set that does not exist counts as having nothing equipped.
    return set && set->is_equipped_skill(in_skill_index);
  }
  std::optional<logic::services::learned_skill> get_learned_skill(bool in_is_enemy, int in_skill_index) override {
    const auto& learned = contents::skill::logic::info::skill_info_manager::getInstance();
    const auto info = in_is_enemy ? learned.get_info_enemy(in_skill_index) : learned.get_info(in_skill_index);
    if (!info) return std::nullopt;
    // The numbers follow the order in which str_desc takes them: ratio, probability, cooltime,
    // duration. All four come from the learned skill, not from the skill record.
    return logic::services::learned_skill{info->ratio(), info->probability(), info->cooltime(), info->duration()};
  }
  bool add_basic_skill() override { return contents::skill::logic::skill_manager::getInstance().add_basic_skill(); }
  std::shared_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int in_skill_index, int in_team) override {
    return contents::skill::logic::skill_manager::getInstance().make_monster_skill_stat(in_skill_index, in_team, -1);
  }
};

}  // namespace

// The template argument names the interface because callers look a service up by that type; the
// structs above are in an unnamed namespace and cannot be named elsewhere. A new service needs a
// line here as well as its struct.
void obj_service_installer::install() {
  registry::install<logic::services::unit_record_service>(std::make_shared<unit_records>());
  registry::install<logic::services::monster_service>(std::make_shared<monsters>());
  registry::install<logic::services::bullet_service>(std::make_shared<bullets>());
  registry::install<logic::services::enemy_side_service>(std::make_shared<enemy_side>());
  // Comes from a factory function, so the concrete class of this service does not have to be known
  // here.
  registry::install<logic::services::my_side_service>(make_my_side_provider());
  registry::install<logic::services::skill_service>(std::make_shared<skills>());
  registry::install<logic::services::battle_unit_service>(std::make_shared<battle_units>());
}

}  // namespace vesk
