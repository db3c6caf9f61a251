// The big bosses' share of the unit records (unit type 4) and of the enemy side (the bosses
// made from their entries, their parts and their moves), and their parts' share (unit type 5,
// the boss a part belongs to), joined when the program starts.
#include <any>
#include <memory>
#include <vector>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/monster_big/logic/data/monster_big_data.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"
#include "obj/monster_big/logic/part/util/monster_big_obj_manager.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/monster_big/ui/monster_big.h"
#include "obj/monster_big/ui/part/monster_big_obj.h"
#include "obj/monster_big/ui/type/bolteron_giant/monster_big_bolteron_giant.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon.h"
#include "obj/monster_big/ui/type/gullam/monster_big_gullam.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::monster_big {

namespace {

using any_unit = ::vesk::obj::unit::unit;

// Answers the unit core's lookups for big bosses. The first argument of both methods is ignored,
// because this share is joined under unit type 4 alone; whatever is not overridden keeps the null
// service's answer.
struct big_boss_records : ::vesk::logic::services::null_unit_record_service {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    // The temporary shared_ptr ends with this statement, so the raw pointer relies on the loaded
    // table keeping the record. An index without a record gives null.
    return logic::util::monster_big_manager::getInstance().get_data(in_unit_index).get();
  }
  const ::vesk::logic::ability::ability_stat_data* get_ability_item(int, int in_unit_index, int in_grade) override {
    const auto record = logic::util::monster_big_manager::getInstance().get_data(in_unit_index);
    // The result points into the record's own ability map, so it too lives only as long as the
    // record. Null covers both a missing record and a missing grade.
    return record ? record->get_ability_item(in_grade) : nullptr;
  }
};

// Gives the enemy side access to big bosses through the general unit type. Each call casts back to
// the boss class first, and a unit of another kind gets a neutral answer: an empty list or false.
struct enemy_big_bosses : ::vesk::logic::services::null_enemy_side_service {
  // Kinds 0 to 3 from an entry carrying the boss's layers.
  std::shared_ptr<any_unit> make_monster_big(const ::vesk::obj::unit::data::unit_reserve_data& in_entry) override {
    using layers = logic::data::monster_big_layer_data;
    // The pointer form of any_cast gives null instead of throwing when the entry carries nothing
    // or another type. The match is exact: the layer data must be stored by value, not behind a
    // pointer.
    const auto* layer_data = std::any_cast<layers>(&in_entry.additional_info());
    if (!layer_data) return nullptr;
    // The numbers are those of monster_big_enum, and the entry's index is also passed on to the
    // boss, so index 2 builds a gullam that knows itself as 2. A new boss needs its own case here.
    switch (in_entry.index()) {
      case 0:
        return std::make_shared<ui::type::tarak::monster_big_tarak>(in_entry.index(), *layer_data, in_entry.lv(),
                                                                    false);
      case 1:
        return std::make_shared<ui::type::dragon::monster_big_dragon>(in_entry.index(), *layer_data, in_entry.lv(),
                                                                      false);
      case 2:
        return std::make_shared<ui::type::gullam::monster_big_gullam>(in_entry.index(), *layer_data, in_entry.lv(),
                                                                      false);
      case 3:
        return std::make_shared<ui::type::bolteron_giant::monster_big_bolteron_giant>(in_entry.index(), *layer_data,
                                                                                      in_entry.lv(), false);
      // An index such as 4 or -1 gives null, the same answer as missing layers, so callers must
      // check the result.
      default:
        return nullptr;
    }
  }
  // Returns a new list of shared pointers, converted to the general unit type. Changes to the list
  // do not touch the boss's own items, and the parts stay alive while the caller holds it.
  std::vector<std::shared_ptr<any_unit>> monster_big_items(const any_unit& in_monster_big) override {
    std::vector<std::shared_ptr<any_unit>> out;
    if (const auto* boss = dynamic_cast<const ui::monster_big*>(&in_monster_big))
      out.assign(boss->items().begin(), boss->items().end());
    return out;
  }
  bool monster_big_need_dispose(const any_unit& in_monster_big) override {
    // The cast gives null for a unit that is not a big boss, and the && then answers false without
    // calling it.
    const auto* boss = dynamic_cast<const ui::monster_big*>(&in_monster_big);
    return boss && boss->need_dispose();
  }
  // False can mean either that the unit is no big boss or that the boss itself returned false; the
  // caller cannot tell the two apart. The same holds for the two moves below.
  bool monster_big_add_child(any_unit& in_monster_big) override {
    auto* boss = dynamic_cast<ui::monster_big*>(&in_monster_big);
    return boss && boss->add_child_reserved_units();
  }
  bool monster_big_add_pos_x(any_unit& in_monster_big, double in_dx) override {
    auto* boss = dynamic_cast<ui::monster_big*>(&in_monster_big);
    return boss && boss->add_pos_x(in_dx);
  }
  bool monster_big_move(any_unit& in_monster_big, double in_dx) override {
    auto* boss = dynamic_cast<ui::monster_big*>(&in_monster_big);
    return boss && boss->move(in_dx);
  }
};

// Answers record lookups for the bosses' parts, where the unit index is the part kind. Abilities
// are not overridden, so a request for one gets the null service's answer.
struct big_boss_part_records : ::vesk::logic::services::null_unit_record_service {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    // As with the bosses, the part table must keep the record alive for this raw pointer to stay
    // valid.
    return logic::part::util::monster_big_obj_manager::getInstance().get_data(in_unit_index).get();
  }
};

// Kept apart from the bosses' share, as it answers only the question of which boss a part belongs
// to.
struct enemy_big_boss_parts : ::vesk::logic::services::null_enemy_side_service {
  std::shared_ptr<any_unit> monster_big_owner(const any_unit& in_part) override {
    const auto* part = dynamic_cast<const ui::part::monster_big_obj*>(&in_part);
    // A unit that is not a part has no owner and gives null.
    return part ? part->owner_unit() : nullptr;
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
// The parts keep their own share of the enemy side, under their table's name.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(4,
                                                                                std::make_shared<big_boss_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(
      5, std::make_shared<big_boss_part_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>("monster_big",
                                                                               std::make_shared<enemy_big_bosses>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::enemy_side_parts>(
      "monster_big_obj", std::make_shared<enemy_big_boss_parts>());
}
// join_shares is local to this file and nothing else here calls it, so without this line none of
// the four shares would be joined.
VESK_START_UP(wiring, monster_big, &join_shares)

}  // namespace

}  // namespace vesk::obj::monster_big
