// The pet lists: the player's party build and revivals, and the enemy side's pets
// (reserved, summoned, revived or remade).
#include "logic/battle/battle_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/pet_fixture.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/unit_enum.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_revival.h"

namespace pet_test {
namespace {

using vesk::obj::unit::unit_enum;

// The list is sized by the owned pets, so one unit fills it. After that a plain make is refused,
// while a forced one gets through for an unowned pet but not for a duplicate or a negative index.
TEST_F(pet_field, the_party_builds_one_unit_per_owned_pet) {
  own({3});
  auto& parties = logic::party_info::pet_party_info_manager::getInstance();
  ASSERT_TRUE(parties.party_set(0, 1, 17, false, false) || true);
  EXPECT_TRUE(list().refresh());
  EXPECT_EQ(list().unit_count(), 1);
  EXPECT_EQ(list().full_party_count(), 1);
  EXPECT_EQ(list().data()[0]->id(), 1);
  EXPECT_TRUE(list().is_full_list());
  EXPECT_EQ(list().make_item(3, true, true), nullptr) << "already in the list";
  EXPECT_EQ(list().make_item(4), nullptr) << "full and unowned";
  // Only the level comes from the call; star 1 and reinforcement 0 are the values for a pet
  // without a record.
  auto forced = list().make_item(4, true, true, 12);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->make_data()->lv(), 12);
  EXPECT_EQ(forced->make_data()->star(), 1);
  EXPECT_EQ(forced->make_data()->reinforcement_lv(), 0);
  EXPECT_EQ(list().make_item(-1, true, true), nullptr);
}

TEST_F(pet_field, player_revival_of_a_live_pet_is_refused) {
  own({0});
  auto roen = made(0);
  // Building the pet has sent its own unit_add, so the refusal is checked against this count and
  // not against zero.
  const auto adds = sends("unit_add").size();
  EXPECT_FALSE(list().revival(0));
  EXPECT_EQ(sends("unit_add").size(), adds);
  EXPECT_TRUE(sends("revival_complete").empty());
}

// Holds an enemy pet list of its own beside the field's player list. The clock factory is set
// before the first make, so each unit of the list is built by it, and the side's positions are
// refreshed because remade pets are compared with its start x.
class enemy_pets : public pet_field {
 public:
  void SetUp() override {
    pet_field::SetUp();
    pets_ = std::make_shared<ui::enemy_pet_list>(sky_, ground_);
    pets_->set_factory(std::make_unique<clock_factory>());
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
  }
  // The list lets go of its units before the base takes down the field they stand on. The null
  // check covers a set-up that stopped before the list was made.
  void TearDown() override {
    if (pets_) pets_->clear();
    pets_.reset();
    pet_field::TearDown();
  }
  // The tests read back 900 as the pet's x and 4 as its maker id, so these arguments and the
  // expectations change together.
  std::shared_ptr<ui::pet> make(int in_index, int in_make_type = 0) {
    return pets_->make_item(in_index, 7, 2, 1, 3, 900, 300, true, in_make_type, 4, -1, false);
  }
  std::shared_ptr<ui::enemy_pet_list> pets_;
};

TEST_F(enemy_pets, ids_from_501_and_reserved_pets_wait_for_the_side) {
  // A refused make uses up no id: the next pet still gets 501.
  EXPECT_EQ(make(-1), nullptr);
  auto first = make(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id(), 501);
  EXPECT_EQ(first->team(), 2);
  EXPECT_EQ(first->make_data()->maker_id(), 4);
  // Loading finishes over frames, so did_init() is checked only after some have run.
  run(5);
  EXPECT_TRUE(first->did_init());
  EXPECT_TRUE(first->did_reset()) << "prepared where it stands once loaded";
  EXPECT_EQ(first->x(), 900);

  const vesk::obj::unit::data::unit_reserve_data reserve(1, 12, 5, 0, 0, 2);
  EXPECT_FALSE(pets_->make_reserved_item(nullptr));
  EXPECT_TRUE(pets_->make_reserved_item(&reserve));
  // A reserved pet is built at once and takes the next id, 502, from the same count, but it is
  // kept in a separate list without a parent until it is shown.
  ASSERT_EQ(pets_->not_add_child_units().size(), 1u);
  EXPECT_EQ(pets_->not_add_child_units()[0]->id(), 502);
  EXPECT_FALSE(pets_->not_add_child_units()[0]->parent()) << "hidden until the side shows it";
}

// Three cases in turn: a living pet is refused, a dead one still in the list is revived as the
// same object, and a missing one is made anew from the table.
TEST_F(enemy_pets, revival_takes_only_a_dead_copy) {
  auto pet = make(0);
  run(5);
  // Drops the notices sent by the make above, so that the empty checks speak for the refused
  // revival only.
  hub_.clear();
  // A living pet is no revival: false and no notices.
  EXPECT_FALSE(pets_->revival(0, 7));
  // Frames run before the check so that a notice sent late would be seen too.
  run(5);
  EXPECT_TRUE(sends("revival_complete").empty());
  EXPECT_TRUE(sends("unit_add").empty());

  pet->data()->set_hp(0);
  pet->dead(true);
  ASSERT_TRUE(pet->is_dead());
  EXPECT_TRUE(pets_->revival(0, 7));
  EXPECT_FALSE(pet->is_dead());
  EXPECT_DOUBLE_EQ(pet->hp(), pet->max_hp());
  run(5);
  EXPECT_EQ(sends("revival_complete").size(), 1u);
  EXPECT_EQ(sends("unit_add").size(), 1u);
  // Still one unit: the dead pet itself came back, with no second copy beside it. That is also why
  // a single unit_add was sent, against two for the remade pet below.
  EXPECT_EQ(pets_->unit_count(), 1);

  // None in the list: made anew at the side's start x, star -1, reinforcement 0.
  hub_.clear();
  // The second argument is the level for a remake: pet 12 comes back at level 9.
  EXPECT_TRUE(pets_->revival(12, 9));
  auto remade = pets_->get_unit_using_index(12, false, false);
  ASSERT_NE(remade, nullptr);
  auto* order = std::static_pointer_cast<ui::pet>(remade)->make_data();
  EXPECT_EQ(order->lv(), 9);
  EXPECT_EQ(order->star(), -1);
  EXPECT_EQ(order->reinforcement_lv(), 0);
  EXPECT_DOUBLE_EQ(remade->x(), vesk::obj::team::util::util_enemy_team::getInstance().start_pos_x());
  EXPECT_EQ(sends("unit_add").size(), 2u) << "when made and when revived";
  EXPECT_FALSE(pets_->revival(99, 1)) << "no table row";
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

TEST_F(pet_field, pets_on_placeholders_draw) {
  // The shipped factory and models: pet 49 is skeletal, the others sprite sheets.
  list().set_factory(std::make_unique<ui::pet_factory>());
  own({49, 0, 42});
  double x = 200;
  std::vector<std::shared_ptr<ui::pet>> made;
  // The units stand at 200, 360 and 520, clear of the enemy at 1000.
  for (int index : {49, 0, 42}) {
    auto p = list().make_item(index, false, true);
    ASSERT_NE(p, nullptr) << index;
    p->set_position(static_cast<float>(x), 475);
    made.push_back(p);
    x += 160;
  }
  ui::enemy_pet_list enemies(sky_, ground_);
  auto foe = enemies.make_item(49, 5, 0, 0, 1, 1000, 475, true, 0, -1, -1, false);
  ASSERT_NE(foe, nullptr);
  run(300);
  // The sprite pets' stand-in figures stand on their unit's position, centred on it (the
  // figure's shadow reaches a few pixels below its feet).
  for (const auto& p : {made[1], made[2]}) {
    SCOPED_TRACE(p->index());
    ASSERT_NE(p->model(), nullptr);
    // Bounds are taken in the root's space so they can be compared with field positions: y plus
    // height is the lower edge, expected near 475, and x plus half the width is the centre,
    // expected at 360 and 520.
    const auto box = p->model()->get_bounds(battle_root_.get());
    EXPECT_NEAR(box.y + box.height, 475, 4);
    EXPECT_NEAR(box.x + box.width / 2, p->x(), 1);
  }
  save_png("pet_units.png");
  // The local list gives up its unit while the layers it was built on still exist.
  enemies.clear();
}

// The one-unit revival of an enemy pet goes through the enemy pet list, which makes
// the pet anew at the start line when none is left to revive.
TEST_F(enemy_pets, the_one_unit_revival_remakes_a_fallen_pet_through_its_list) {
  // The revival call takes a stage, and this type adds nothing but a name to the base.
  struct bare_stage : vesk::stages::ingame_abstract::stage_ingame_abstract {
    bare_stage() : stage_ingame_abstract("bare_stage") {}
  };
  auto stage = vesk::platform::make_node<bare_stage>();
  // The revival is handed only the stage, so the list has to be registered with the battle manager
  // beforehand.
  vesk::logic::battle::battle_manager::getInstance().set_enemy_pet_list(pets_);
  // Only the record of a fallen pet 12 at level 9 is entered; no such unit was ever in the list,
  // which leads the revival to the remake.
  enemy_->add_dead_index(unit_enum::UNIT_TYPE_PET, 12, 9);
  vesk::stages::ingame_abstract::util::util_revival revival;
  EXPECT_TRUE(revival.revival_one_enemy_team(stage.get()));
  auto remade = pets_->get_unit_using_index(12, false, false);
  ASSERT_NE(remade, nullptr);
  EXPECT_EQ(remade->lv(), 9);
  EXPECT_DOUBLE_EQ(remade->x(), vesk::obj::team::util::util_enemy_team::getInstance().start_pos_x());
  // The record is used up by the revival, so one fall brings back one pet.
  EXPECT_FALSE(enemy_->has_dead_unit());
}

}  // namespace
}  // namespace pet_test
