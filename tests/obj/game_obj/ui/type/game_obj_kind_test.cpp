// The field-object kinds: the ghost's copy and stat rule, the Pobi ghost's berserker
// draw, and the drum that never walks, is never mirrored and explodes on the other
// side with three delayed bombs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "obj/game_obj/logic/data/game_obj_ghost_info.h"
#include "obj/game_obj/ui/game_obj_fixture.h"
#include "obj/game_obj/ui/type/game_obj_drum.h"
#include "obj/game_obj/ui/type/game_obj_ghost.h"
#include "obj/game_obj/ui/type/game_obj_pobi_ghost.h"
#include "obj/game_obj/ui/type/game_obj_raccoon_ghost.h"
#include "obj/game_obj/ui/type/game_obj_tower.h"
#include "obj/pet/pet_installer.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "support/berserker_counter.h"

namespace {

using vesk::obj::game_obj::logic::data::game_obj_ghost_info;
using vesk::obj::game_obj::ui::type::game_obj_drum;
using vesk::obj::game_obj::ui::type::game_obj_ghost;
using vesk::obj::game_obj::ui::type::game_obj_pobi_ghost;
using stats = vesk::obj::game_obj::logic::data::game_obj_make_data::stats;
using game_obj_kinds = game_obj_test::game_obj_fixture;

// Checks which class make() returns for a kind index, and then the rules those classes add to the
// plain field object. Ghosts take their look and attack share from an extra record passed at the
// build, and the Pobi ghost reads a berserker probability from that same argument. Drums are
// loaded, placed near foes or allies and then told to explode through do_before_dead(), which
// harms units at once and sends its bomb effects over later frames. Where services or hub
// listeners are needed, they are put in place before the object is built.
TEST_F(game_obj_kinds, factory_picks_the_class_of_each_kind) {
  EXPECT_TRUE(std::dynamic_pointer_cast<vesk::obj::game_obj::ui::type::game_obj_tower>(make(0)));
  EXPECT_TRUE(std::dynamic_pointer_cast<game_obj_ghost>(make(1)));
  auto raccoon = make(3);
  EXPECT_TRUE(std::dynamic_pointer_cast<vesk::obj::game_obj::ui::type::game_obj_raccoon_ghost>(raccoon));
  EXPECT_EQ(raccoon->armature_name(), "pet_raccoon") << "the raccoon ghost wears pet 45";
  EXPECT_TRUE(std::dynamic_pointer_cast<game_obj_drum>(make(9)));
  EXPECT_TRUE(std::dynamic_pointer_cast<game_obj_pobi_ghost>(make(13)));
  auto slime = make(2);
  // This must come first: a null slime would pass the three negative checks below without proving
  // anything.
  ASSERT_TRUE(slime);
  EXPECT_FALSE(std::dynamic_pointer_cast<game_obj_ghost>(slime));
  EXPECT_FALSE(std::dynamic_pointer_cast<game_obj_drum>(slime));
  EXPECT_FALSE(std::dynamic_pointer_cast<game_obj_pobi_ghost>(slime));
}

TEST_F(game_obj_kinds, ghost_copies_its_unit_and_takes_its_own_share_of_the_maker) {
  // Uneven numbers, so that the shares fall between whole numbers and the rounding shows.
  const stats maker{1001, 700, 301, 500, 1000};
  auto pet_ghost =
      std::static_pointer_cast<game_obj_ghost>(make(1, 4, true, maker, -1, 0, game_obj_ghost_info{1, -1, 0.5}));
  EXPECT_EQ(pet_ghost->armature_name(), "pet_arina") << "pet index -1 copies pet 15";
  loaded(pet_ghost);
  const auto* st = pet_ghost->stat();
  // The third value of the record, 0.5, is the attack share: 1001 x 0.5 = 500.5.
  EXPECT_DOUBLE_EQ(st->origin_attack(), 501);   // 500.5 made whole
  // The record's 0.5 does not touch defence or hp: 301 x 0.9 = 270.9 and 1000 x 0.7 = 700. The
  // maker's skill attack and skill defence, 700 and 500, are not passed on.
  EXPECT_DOUBLE_EQ(st->origin_defence(), 271);  // 270.9 made whole
  EXPECT_DOUBLE_EQ(st->origin_skill_attack(), 0);
  EXPECT_DOUBLE_EQ(st->origin_skill_defence(), 0);
  EXPECT_DOUBLE_EQ(pet_ghost->max_hp(), 700);
  EXPECT_EQ(pet_ghost->skill_index(), -1) << "a ghost never casts";

  // No record at all: the copied type is -1 and the attack share is 0, so this ghost deals no
  // damage of its own from stats, yet it still gets its ability data.
  auto decoy = std::static_pointer_cast<game_obj_ghost>(make(1, 4, true, maker));
  EXPECT_EQ(decoy->copied_unit_type(), -1);
  EXPECT_EQ(decoy->armature_name(), "vesk") << "without a record it copies the heroine";
  loaded(decoy);
  EXPECT_DOUBLE_EQ(decoy->stat()->origin_attack(), 0);
  EXPECT_TRUE(decoy->ability_data());

  auto monster_ghost =
      std::static_pointer_cast<game_obj_ghost>(make(1, 4, true, maker, -1, 0, game_obj_ghost_info{2, 2, 1}));
  // The first value of the record chooses the kind of unit copied, 1 for a pet and 2 for a
  // monster, and the second its index within that kind.
  EXPECT_EQ(monster_ghost->armature_name(), "monster_golem");
}

TEST_F(game_obj_kinds, pobi_ghost_turns_berserk_by_its_makers_probability) {
  auto skills = std::make_shared<vesk::test::berserker_counter>();
  vesk::logic::services::registry::install<vesk::logic::services::skill_service>(skills);
  vesk::obj::pet::pet_installer::install_providers();  // the ghost wears the pet's model
  // The probability travels in a std::any, so the held type matters: double 1.0 and int 1 both
  // count, while a string or an empty value means no berserker. Only 1 and values that can't
  // succeed are used, which keeps the draw certain and the test free of chance.
  struct {
    std::any info;
    bool berserk;
  } cases[] = {{1.0, true}, {1, true}, {-0.5, false}, {std::string("1"), false}, {std::any{}, false}};
  for (auto& c : cases) {
    // One counter serves all the cases, so it starts from 0 in each.
    skills->starts = 0;
    auto pobi =
        std::static_pointer_cast<game_obj_pobi_ghost>(make(13, 4, true, stats{100, 100, 100, 100, 100}, -1, 0, c.info));
    // Read before loaded(): the draw is made when the ghost is built, while the rule itself only
    // starts with the reset.
    EXPECT_EQ(pobi->is_berserker(), c.berserk);
    EXPECT_EQ(pobi->armature_name(), "pet_pobi");
    loaded(pobi);
    EXPECT_EQ(skills->starts > 0, c.berserk) << "the berserker rule runs after the list's reset";
    const int before = skills->starts;
    pobi->reset();
    EXPECT_EQ(skills->starts, before + (c.berserk ? 1 : 0)) << "and again at every reset";
  }
}

TEST_F(game_obj_kinds, drum_stays_idle_and_refuses_once_dead) {
  auto drum = std::static_pointer_cast<game_obj_drum>(make(9, 4, true, stats{100, 100, 100, 100, 100}));
  loaded(drum);
  // The move order is accepted, but the drum ends up waiting in its idle state; only a dead drum
  // answers false.
  EXPECT_TRUE(drum->set_move());
  EXPECT_EQ(drum->brain()->current_state_type(), vesk::obj::unit::unit_enum::STATE_IDLE_COOLTIME);
  drum->dead(true);
  EXPECT_FALSE(drum->set_move());
}

TEST_F(game_obj_kinds, drum_explodes_on_the_other_side_with_three_delayed_bombs) {
  // Listening starts before the drum exists, so no effect sent later can be missed.
  listen_hub(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT);
  // Tower share of a 1000-attack maker: row 9 carries a_r 1.5 and splash ratio 1.
  auto drum = std::static_pointer_cast<game_obj_drum>(make(9, 4, true, stats{1000, 1000, 100, 100, 1000}));
  loaded(drum);
  // Two foes with the same sheet, 20 and 600 away from the drum's centre, so only the distance can
  // decide who is hurt.
  auto near_foe = enemy(0, battle_units_test::sheet{}, drum->center_x() + 20, drum->center_y());
  auto far_foe = enemy(1, battle_units_test::sheet{}, drum->center_x() + 600, drum->center_y());
  // Taken right before the explosion, as the bomb delays below are measured from it.
  const double start = clock_->now_ms();
  EXPECT_TRUE(drum->do_before_dead());
  // No frame has run since the explosion, so the damage lands within the call; only the bomb
  // effects are delayed.
  EXPECT_LT(near_foe->hp(), 100);
  EXPECT_DOUBLE_EQ(far_foe->hp(), 100);

  // Time must move on before the sends are gathered, since the three bombs go out on later frames.
  run(100, 1);
  std::vector<battle_units_test::unit_hub_fixture::hub_send> bombs;
  for (const auto& s : sends(vesk::logic::battle::battle_manager::EVENT_MAKE_EFFECT)) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // unrelated sends are simply passed over.
    const auto* e = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&s.data);
    if (e && e->type == game_obj_drum::EFFECT_TYPE_DRUM_BOMB) bombs.push_back(s);
  }
  ASSERT_EQ(bombs.size(), 3u);
  // Offsets from the drum's centre in the order of sending: 40 to either side, then 20 along y.
  const double offsets[][2] = {{-40, 0}, {40, 0}, {0, 20}};
  for (size_t i = 0; i < 3; ++i) {
    const auto* e = std::any_cast<vesk::logic::battle::battle_manager::make_effect_data>(&bombs[i].data);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, game_obj_drum::EFFECT_TYPE_DRUM_BOMB);
    EXPECT_DOUBLE_EQ(e->x, drum->center_x() + offsets[i][0]);
    EXPECT_DOUBLE_EQ(e->y, drum->center_y() + offsets[i][1]);
    // Bomb 0 comes one frame after the start, bomb 1 two and bomb 2 three, each within 1 ms.
    EXPECT_NEAR(bombs[i].at_ms - start, vesk::logic::battle::battle_manager::FRAME_MS * static_cast<double>(i + 1), 1);
  }
}

TEST_F(game_obj_kinds, dazzled_drum_explodes_on_its_own_side) {
  auto drum = std::static_pointer_cast<game_obj_drum>(make(9, 4, true, stats{1000, 1000, 100, 100, 1000}));
  loaded(drum);
  // Buff 19 is the dazzle. It has to be on before the explosion, which then picks the drum's own
  // side as its victims.
  ASSERT_TRUE(drum->buff_show(19));
  auto ally = vesk::platform::make_node<battle_units_test::fixture_unit>(1, 77, 1, 1, battle_units_test::sheet{});
  ally->start(drum->center_x() - 20, drum->center_y());
  // The ally joins the player's own pet list, which makes it a unit of the drum's side.
  ASSERT_TRUE(my_->pet_list()->add_made_unit(ally, true));
  // As near as the ally, 20 away on the other side, so the foe is spared because of its side and
  // not its distance.
  auto foe = enemy(0, battle_units_test::sheet{}, drum->center_x() + 20, drum->center_y());
  EXPECT_TRUE(drum->do_before_dead());
  EXPECT_LT(ally->hp(), 100);
  EXPECT_DOUBLE_EQ(foe->hp(), 100);
}

}  // namespace
