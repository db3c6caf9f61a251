// The heroine and owned pets take their abilities from their records at every reset:
// the unit's container is replaced by the record's, never added to, so further resets
// (a new stage, a retry) keep every value and an ability the record lost is gone.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/pet_fixture.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"

namespace {

using vesk::logic::ability::ability_container;
using vesk::obj::hero::logic::info::hero_info_manager;

// Swaps the model the hero would build for the fixture's clock_model and ignores the argument;
// everything else, the reset included, runs as in the real hero.
class record_clock_hero : public vesk::obj::hero::ui::hero {
 public:
  using hero::hero;

 protected:
  void init_model(double) override { model_ = vesk::platform::make_node<battle_units_test::clock_model>(); }
};

// id -> (entry kind, summed number, record ratio): every value a container holds.
using ability_values = std::map<int, std::tuple<int, double, double>>;

// Copies a container into a plain map, so two containers can be compared with == and an earlier
// state survives later resets. Ids whose entry is null are skipped.
ability_values values_of(const ability_container& in_abilities) {
  ability_values out;
  for (int id : in_abilities.index_vec()) {
    const auto* e = in_abilities.get_item(id);
    if (!e) continue;
    // An entry without a record is stored with ratio 0.0, so it compares equal to one whose record
    // has ratio 0.
    out[id] = {static_cast<int>(e->kind), e->number, e->record ? e->record->ratio() : 0.0};
  }
  return out;
}

class record_abilities : public pet_test::pet_field {
 public:
  void SetUp() override {
    pet_field::SetUp();
    (void)hero_info_manager::getInstance().reset();
  }
  // These singletons outlive a test, so skills loaded, owned or equipped here would reach the next
  // one unless they are cleared.
  void TearDown() override {
    namespace sk = vesk::contents::skill::logic;
    sk::set_info::skill_set_info_manager::getInstance().clear();
    sk::info::skill_info_manager::getInstance().clear();
    ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
    pet_field::TearDown();
  }
  // Builds the heroine from her record's level and reinforcement, puts her on the player side,
  // lets the field run and resets her once. The checks are EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  std::shared_ptr<record_clock_hero> place_hero() {
    const auto* record = hero_info_manager::getInstance().info();
    auto h = vesk::platform::make_node<record_clock_hero>(vesk::obj::hero::logic::data::hero_make_data(
        9999, 9999, record->level(), record->reinforcement_lv(), 1, 0, -1, -1, false, -1));
    h->set_position(300, 475);
    EXPECT_TRUE(my_->set_hero(h));
    run(20);
    EXPECT_TRUE(h->reset());
    return h;
  }
};

TEST_F(record_abilities, a_pet_reset_again_keeps_every_ability_value) {
  constexpr int PET = 1;  // star 3 gives it ability 22 at 0.3
  own({PET});
  // The star is set before the pet is made, so the record already has ability 22 when the unit
  // first reads it.
  vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(PET)->set_star(3);
  auto p = made(PET);
  ASSERT_NE(p, nullptr);
  const ability_values first = values_of(*p->ability_data());
  ASSERT_TRUE(first.contains(22));
  EXPECT_DOUBLE_EQ(p->ability_data()->get_ratio(22), 0.3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(p->reset());
    // Making the pet counts as the first reset, so i = 0 is reported as reset 2. Comparing the
    // whole map also catches an id that was added or dropped.
    EXPECT_EQ(values_of(*p->ability_data()), first) << "reset " << i + 2;
  }
  EXPECT_DOUBLE_EQ(p->ability_data()->get_ratio(22), 0.3);
}

TEST_F(record_abilities, the_heroine_keeps_her_passive_skill_ability_once_and_loses_it_when_unequipped) {
  namespace sk = vesk::contents::skill::logic;
  constexpr int DRAGON_HUNTER = 29;  // passive, ability 41 (a summed stat change)
  ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
  ASSERT_NE(sk::info::skill_info_manager::getInstance().add_item(DRAGON_HUNTER, false, true), nullptr);
  ASSERT_TRUE(sk::info::skill_info_manager::getInstance().refresh_stat(true));
  auto& sets = sk::set_info::skill_set_info_manager::getInstance();
  // The skill must be owned and equipped before the heroine is placed, since her reset in
  // place_hero takes over what the record holds then.
  ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 2, DRAGON_HUNTER, false));
  auto h = place_hero();
  const ability_values first = values_of(*h->ability_data());
  ASSERT_TRUE(first.contains(41));
  // Equality with the record's own container shows that nothing but the record's abilities is left
  // in the unit.
  EXPECT_EQ(first, values_of(*hero_info_manager::getInstance().info()->ability_data()));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h->reset());
    EXPECT_EQ(values_of(*h->ability_data()), first) << "reset " << i + 2;
  }
  // Unequipping changes the record side; the unit is checked after its next reset, which brings
  // the change over.
  ASSERT_TRUE(sets.unequip_skill_using_skill_index(sets.current_set_index(), DRAGON_HUNTER, false));
  ASSERT_TRUE(h->reset());
  EXPECT_EQ(h->ability_data()->get_item(41), nullptr) << "the unequipped skill's ability goes";
}

}  // namespace
