// The big bosses' parts' share of the unit records (unit type 5) and of the enemy side
// (the boss a part belongs to), joined when the program starts.
#include <memory>

#include "obj/monster_big_obj/logic/data/monster_big_obj_data.h"
#include "obj/monster_big_obj/logic/util/monster_big_obj_manager.h"
#include "obj/monster_big_obj/ui/monster_big_obj.h"
#include "obj/team/enemy_side_parts.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::monster_big_obj {

namespace {

struct big_boss_part_records : ::vesk::obj::unit::unit_record_parts::part {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    return logic::util::monster_big_obj_manager::getInstance().get_data(in_unit_index).get();
  }
};

struct enemy_big_boss_parts : ::vesk::obj::team::enemy_side_parts::part {
  std::shared_ptr<::vesk::obj::unit::unit> monster_big_owner(const ::vesk::obj::unit::unit& in_part) override {
    const auto* part = dynamic_cast<const ui::monster_big_obj*>(&in_part);
    return part ? part->owner_unit() : nullptr;
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
[[maybe_unused]] const bool shares_joined = [] {
  ::vesk::obj::unit::unit_record_parts::join(5, std::make_shared<big_boss_part_records>());
  ::vesk::obj::team::enemy_side_parts::join("monster_big_obj", std::make_shared<enemy_big_boss_parts>());
  return true;
}();

}  // namespace

}  // namespace vesk::obj::monster_big_obj
