// Big bosses on a headless field: the Bolteron giant reserved on the enemy side with its
// head, loading as one, its single hp pool charged through the head, the hurt rule of
// its busy states, and a seeded battle against the player's monsters to its end.
#include "obj/monster_big/ui/monster_big.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster_big/logic/data/local_data.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/monster_big/logic/part/data/local_data.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_data.h"
#include "obj/monster_big/logic/part/util/monster_big_obj_manager.h"
#include "obj/monster_big/ui/handed/monster_big_handed.h"
#include "obj/monster_big/ui/part/monster_big_obj.h"
#include "obj/monster_big/ui/type/bolteron_giant/monster_big_bolteron_giant.h"
#include "obj/monster_big/ui/type/dragon/monster_big_dragon.h"
#include "obj/monster_big/ui/type/gullam/monster_big_gullam.h"
#include "obj/monster_big/ui/type/tarak/monster_big_tarak.h"
#include "obj/monster_kind_fixture.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/model/unit_model_db.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_unit.h"
#include "platform/core/clock.h"
#include "platform/display/display_renderer.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"

namespace {

using vesk::obj::monster_big::ui::monster_big;
using vesk::obj::unit::unit_enum;

// Adds to the kind fixture the two containers a big boss is built on and a count of its "loaded"
// reports. Some tests call TearDown() and SetUp() again inside a loop to get a fresh field per
// row, so whatever SetUp() does not set, such as loaded_count_, carries over from row to row.
class monster_bigs : public monster_test::kind_fixture {
 public:
  void SetUp() override {
    kind_fixture::SetUp();
    // The bosses' skill records: a boss enters its skill state only for a skill it has.
    vesk::test::load_skill_tables();
    // Seeded after the base set-up, so random draws made there do not shift the sequence a test
    // sees. The battle tests rely on this to run the same way each time.
    vesk::platform::seed_random(7);
    ::vesk::obj::monster_big::logic::part::data::local_data::getInstance().clear();
    vesk::obj::monster_big::logic::data::local_data::getInstance().clear();
    body_layer_ = vesk::platform::make_node<vesk::platform::display_object_container>();
    obj_layer_ = vesk::platform::make_node<vesk::platform::display_object_container>();
    // Both layers must hang on the stage before a boss is reserved, since a unit's first addition
    // to the stage is what runs its init and loads its model.
    battle_root_->add_child(obj_layer_);
    battle_root_->add_child(body_layer_);
  }
  void TearDown() override {
    kind_fixture::TearDown();
    vesk::test::clear_skill_tables();
  }

  // The boss of that index reserved, built and loaded on the enemy side.
  std::shared_ptr<monster_big> reserve_boss(int in_index, int in_lv) {
    // The layers travel inside the entry as its extra data, next to the kind index and the level.
    // A factory set by a test receives this same entry.
    vesk::obj::unit::data::unit_reserve_data entry(
        unit_enum::UNIT_TYPE_MONSTER_BIG, in_index, in_lv, 0, 0, 0,
        vesk::obj::monster_big::logic::data::monster_big_layer_data(body_layer_, obj_layer_));
    // Failure to build, or a unit that is no big boss, ends in a null result, so callers assert
    // the pointer before using it.
    if (!enemy_->make_reserved_monster_big(entry)) return nullptr;
    auto boss = std::dynamic_pointer_cast<monster_big>(enemy_->monster_big());
    if (!boss) return nullptr;
    // The listener goes on between building and adding: adding starts the load, and a listener
    // attached after that could miss the report.
    loaded_ = vesk::platform::listen(*boss, "loaded", [this](const vesk::platform::common_event&) { ++loaded_count_; });
    enemy_->add_child_reserved_units();
    run(20);
    // At 60 frames a second, 90 frames are 1.5 s, which leaves half a second of slack after the
    // fade.
    for (int i = 0; i < 90; ++i) frame();  // the 1 s fade-in
    enemy_->reset_unit_list();
    return boss;
  }

  std::shared_ptr<vesk::platform::display_object_container> body_layer_, obj_layer_;
  vesk::platform::listener_handle loaded_;
  // Raised by the listener of reserve_boss() and not zeroed by SetUp(). A test that reserves
  // several bosses must reset it itself before it expects exactly one report.
  int loaded_count_ = 0;
};

// Reads the part table alone, so it needs no field. Clearing first makes the rows load anew. The
// row numbers 0 to 3 are also the indices of the boss kinds the parts belong to.
TEST(monster_big_obj_table, four_parts_facing_left) {
  ::vesk::obj::monster_big::logic::part::data::local_data::getInstance().clear();
  auto& parts = ::vesk::obj::monster_big::logic::part::util::monster_big_obj_manager::getInstance();
  struct row {
    int index;
    const char* file;
    int w, h;
  };
  for (const auto& r :
       {row{0, "monster_big_tarak_hand", 413, 390}, row{1, "monster_big_dragon_hand", 550, 400},
        row{2, "monster_big_gullam_hand", 500, 390}, row{3, "monster_big_bolteron_giant_head", 305, 395}}) {
    // Checked together with its stat block before any value is read, because both are pointers and
    // an absent row gives null.
    auto record = parts.get_data(r.index);
    ASSERT_TRUE(record && record->base_stat()) << r.index;
    EXPECT_EQ(record->armature_name(), r.file);
    EXPECT_DOUBLE_EQ(record->base_stat()->offset_width(), r.w);
    EXPECT_DOUBLE_EQ(record->base_stat()->offset_height(), r.h);
    EXPECT_EQ(record->base_stat()->default_dir(), 1);
  }
  // The first index past the last row and a negative one both yield null rather than a
  // neighbouring row.
  EXPECT_FALSE(parts.get_data(4));
  EXPECT_FALSE(parts.get_data(-1));
}

// Walks one boss through its whole contract in order: loading, shared hp, hurt rule, movement,
// hiding and death. The steps build on each other, so the head's x of 680 further down depends on
// the 670 checked here.
TEST_F(monster_bigs, bolteron_giant_loads_with_its_head_as_one_and_its_head_takes_the_hits) {
  auto boss = reserve_boss(3, 1);
  ASSERT_TRUE(boss);
  EXPECT_EQ(loaded_count_, 1) << "body and head report once";
  // The body has id 2000 and its parts count up from 2001 in the order of items(); a two-handed
  // boss therefore has 2001 and 2002.
  EXPECT_EQ(boss->id(), 2000);
  ASSERT_EQ(boss->items().size(), 1u);
  auto head = boss->items()[0];
  EXPECT_EQ(head->id(), 2001);
  // A part has a unit type of its own, 5, while the boss's death is reported with type 4.
  EXPECT_EQ(head->unit_type(), 5);
  EXPECT_TRUE(boss->visible() && head->visible());
  EXPECT_TRUE(boss->did_reset() && head->did_reset());
  EXPECT_DOUBLE_EQ(head->x(), 670);
  // Leads from a part back to the body that owns it.
  EXPECT_EQ(vesk::obj::unit::util::util_unit::getInstance().get_main_unit(head.get()), boss.get());
  EXPECT_EQ(enemy_->monster_big_obj_items().size(), 1u);

  // One hp pool: the head reads and loses the body's hp.
  const double max_hp = boss->data()->max_hp();
  EXPECT_GE(max_hp, 5000);
  // The hit goes in through the head, yet the body's hp is what drops: with 5000 hp, both would
  // read 4900 afterwards.
  EXPECT_TRUE(head->sub_hp(100));
  EXPECT_DOUBLE_EQ(boss->hp(), max_hp - 100);
  EXPECT_DOUBLE_EQ(head->hp(), boss->hp());
  // A loss of 0.5 is refused and reported as false, unlike the loss of 100 above.
  EXPECT_FALSE(head->sub_hp(0.5));

  // Busy states let no hit through; the body is never hurt, flattened or mirrored.
  for (int s : {unit_enum::STATE_USE_SKILL, unit_enum::STATE_UNIQUE_ABILITY}) {
    // Set straight on the brain, so the conditions that set_skill_state() applies play no part in
    // this check.
    boss->brain()->change_state(s);
    EXPECT_FALSE(boss->is_hurt_enable()) << s;
  }
  boss->set_idle();
  EXPECT_TRUE(boss->is_hurt_enable());
  // Being hurtable and entering a hurt state are separate things: the idle boss can lose hp, but
  // the request for the state itself is turned down.
  EXPECT_FALSE(boss->set_hurt(true));
  EXPECT_FALSE(boss->set_flat());
  // A move by 0 reports false. A move by 10 succeeds and carries the head along, from 670 to 680.
  EXPECT_FALSE(boss->move(0));
  EXPECT_TRUE(boss->move(10));
  EXPECT_DOUBLE_EQ(head->x(), 680);
  EXPECT_EQ(boss->get_obj_using_id(2001), head);
  EXPECT_FALSE(boss->get_obj_using_id(-1));

  // A hidden part is no target.
  head->hide(false);
  // The boss is still idle and hurtable here, so it is the hiding alone that takes the head out of
  // reach.
  EXPECT_FALSE(head->is_hurt_enable());
  // More than a query: it brings the hidden head back, as the next check shows.
  EXPECT_TRUE(boss->check_items_ready());
  EXPECT_TRUE(head->visible());

  // Hp exactly 0 is dead, and the side lists no parts of a dead boss.
  boss->data()->set_hp(0);
  // Written directly to the data rather than through sub_hp(), to land on exactly 0. The head
  // holds no hp of its own, so it dies in the same moment.
  EXPECT_TRUE(boss->is_dead() && head->is_dead());
  EXPECT_TRUE(enemy_->monster_big_obj_items().empty());
}

TEST_F(monster_bigs, bolteron_giant_keeps_attacking_and_its_skill_state_lasts_its_own_duration) {
  auto boss = reserve_boss(3, 1);
  ASSERT_TRUE(boss);
  auto head = boss->items()[0];
  // The end of a strike: the cooldown starts, the head is home, and the boss stays in
  // its attack state to strike again.
  boss->brain()->change_state(unit_enum::STATE_ATTACK);
  // Pushed away from its home at 670 so that its return can be seen; left there, the check below
  // would pass even if nothing moved it.
  head->set_x(900);
  // The event is sent by hand on the model, so the test does not have to wait for a real strike to
  // play out.
  boss->model()->dispatch_event(vesk::platform::common_event(unit_enum::EVENT_ATTACK_ANI_END));
  EXPECT_EQ(boss->brain()->current_state_type(), unit_enum::STATE_ATTACK);
  EXPECT_FALSE(boss->is_attack_cooltime_ok());
  EXPECT_DOUBLE_EQ(head->x(), 670);

  // The end of the skill animation leaves the skill state alone: it lasts its 2 s (at
  // game speed 1).
  boss->set_idle();
  ASSERT_TRUE(boss->set_skill_state(true));
  ASSERT_EQ(boss->brain()->current_state_type(), unit_enum::STATE_USE_SKILL);
  boss->model()->dispatch_event(vesk::platform::common_event(unit_enum::EVENT_SKILL_ANI_END));
  EXPECT_EQ(boss->brain()->current_state_type(), unit_enum::STATE_USE_SKILL);
  // fight_until() returns the seconds that ran. A skill state that never ended would give about 5
  // and fail the check, and the tolerance of 0.05 s is three frames.
  const double sec = fight_until([&] { return boss->brain()->current_state_type() != unit_enum::STATE_USE_SKILL; }, 5);
  EXPECT_NEAR(sec, 2, 0.05);
}

TEST_F(monster_bigs, bolteron_giant_fights_a_seeded_battle_to_its_end) {
  std::vector<monster_ptr> mine;
  // Five monsters of level 40 in a slanting row, with x from 200 to 360 and y from 470 to 486.
  for (int i = 0; i < 5; ++i) mine.push_back(make(1, 2, 40, 200 + 40 * i, 470 + 4 * i));
  auto boss = reserve_boss(3, 6);
  ASSERT_TRUE(boss);
  // Recording has to begin before the battle starts, since sends() can return only what was heard
  // from then on.
  for (const char* e : {"unit_dead", "boss_gauge_init"}) listen_hub(e);
  start_battle();
  // The condition never holds, so this plays the full 5 s and the picture below shows a battle
  // under way.
  double sec = fight_until([] { return false; }, 5);
  EXPECT_TRUE(
      vesk::platform::render_stage_to_png(*battle_root_, std::string(VESK_BINARY_DIR "/screens/monster_big.png")));
  // Added to the first 5 s, so sec covers the whole fight. The cap of 600 s keeps a battle without
  // a winner from running for ever.
  sec += fight_until([&] { return alive(1) == 0 || boss->is_dead(); }, 600);
  double my_hp = 0;
  // Sums hp shares, each 1 at full health. Five unhurt monsters give 5; one of them at half health
  // gives 4.5, which is enough to prove that a strike landed.
  for (const auto& m : mine) my_hp += m->hp() / m->max_hp();
  // Two more seconds let the death play out, after which the boss is expected to ask for disposal.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_TRUE(boss->is_dead());
  EXPECT_TRUE(boss->need_dispose());
  EXPECT_EQ(enemy_->monster_big(), boss) << "stays on the field until the stage-2000 story is seen";
  EXPECT_FALSE(boss->update(FRAME, true)) << "a dead boss is skipped";
  EXPECT_GT(alive(1), 0);
  EXPECT_LT(my_hp, 5) << "the giant's all-target strikes landed";
  EXPECT_GT(sec, 10);
  bool boss_dead_sent = false;
  // The pointer form of any_cast gives null for a payload of another type, so such a send is
  // skipped instead of throwing. One match is enough, whichever other units died as well.
  for (const auto& s : sends("unit_dead"))
    if (const auto* d = std::any_cast<vesk::logic::battle::battle_manager::unit_dead_data>(&s.data))
      boss_dead_sent |= d->unit_type == 4;
  EXPECT_TRUE(boss_dead_sent);
}

// A tutorial that runs the given tutorial types.
class running_tutorial : public vesk::logic::services::null_tutorial_service {
 public:
  explicit running_tutorial(int in_type) : type_(in_type) {}
  // Says yes to its own type and no to the rest. Built with -1, it serves as "no tutorial
  // running".
  bool is_playing(int in_type) override { return in_type == type_; }

 private:
  int type_;
};

// Under tutorials 1 and 31 a deadly hit stops at one percent of the hp; under 48 it kills, which
// shows that the floor depends on the tutorial type.
TEST_F(monster_bigs, battle_tutorials_keep_the_boss_alive_at_one_percent) {
  struct row {
    int tutorial;
    bool survives;
  };
  for (const auto& r : {row{1, true}, row{31, true}, row{48, false}}) {
    // The framework has already run SetUp() once, so each row first tears that field down and
    // builds its own. The last row's field is left to the framework's own TearDown().
    TearDown();
    SetUp();
    auto boss = reserve_boss(3, 1);
    ASSERT_TRUE(boss);
    vesk::logic::services::registry::install<vesk::logic::services::tutorial_service>(
        std::make_shared<running_tutorial>(r.tutorial));
    const double max_hp = boss->data()->max_hp();
    // Twice the full hp kills beyond doubt unless a floor applies. With 5000 hp, a loss of 10000
    // leaves 50 under a floor, and the call reports true either way.
    EXPECT_TRUE(boss->items()[0]->sub_hp(max_hp * 2));
    EXPECT_EQ(!boss->is_dead(), r.survives) << r.tutorial;
    if (r.survives) {
      EXPECT_DOUBLE_EQ(boss->hp(), max_hp * 0.01);
    }
  }
}

// A kind that offers id 1 for the right half and id 2 for the left half.
class sided_boss : public vesk::obj::monster_big::ui::type::bolteron_giant::monster_big_bolteron_giant {
 public:
  using monster_big_bolteron_giant::monster_big_bolteron_giant;

 protected:
  // Appends to the list it is given, so when both halves hold a unit the ids of both sides end up
  // in one list to choose from.
  void add_ability_side_right(std::vector<int>& io_ids) override { io_ids.push_back(1); }
  void add_ability_side_left(std::vector<int>& io_ids) override { io_ids.push_back(2); }
};

TEST_F(monster_bigs, unique_ability_choice_follows_the_halves_holding_a_hurtable_unit) {
  // Must be set before reserve_boss(), which reaches this factory through the enemy side. It swaps
  // in the sided kind while the entry still supplies index and level.
  vesk::test::fake<vesk::test::fake_enemy_side>().on_make_monster_big =
      [this](const vesk::obj::unit::data::unit_reserve_data& in_entry) -> std::shared_ptr<vesk::obj::unit::unit> {
    return std::make_shared<sided_boss>(
        in_entry.index(), vesk::obj::monster_big::logic::data::monster_big_layer_data(body_layer_, obj_layer_),
        in_entry.lv(), false);
  };
  auto boss = reserve_boss(3, 1);
  ASSERT_TRUE(boss);
  // With no unit on either half no id is offered, and -1 stands for "no ability".
  EXPECT_EQ(boss->get_ability_type(), -1) << "no player unit";
  struct row {
    double x;
    std::set<int> ids;
  };
  const double half = 680;
  // A centre left of 680 offers id 2 and one right of it id 1. A centre exactly on the line counts
  // for both halves, so either id may come up.
  for (const auto& r : {row{300, {2}}, row{1000, {1}}, row{half, {1, 2}}}) {
    auto m = make(1, 2, 20, r.x);
    ASSERT_TRUE(m);
    // Places the monster by its centre, not its x. If the centre lies 5 to the right of x, a
    // wanted centre of 300 needs x = 295.
    m->set_x(static_cast<float>(r.x - (m->center_x() - m->x())));
    std::set<int> seen;
    // The choice is random, so one call proves little. If two ids are equally likely, 40 draws
    // miss one of them about once in 2^39 runs, and an id that should not be offered would also
    // turn up in the set.
    for (int i = 0; i < 40; ++i) seen.insert(boss->get_ability_type());
    EXPECT_EQ(seen, r.ids) << r.x;
    m->data()->set_hp(0);  // dead: no longer counts
    EXPECT_EQ(boss->get_ability_type(), -1) << r.x;
  }
}

}  // namespace

// ---- The two-handed bosses: Tarak (0), the dragon (1) and Gullam (2) ----

namespace {

using vesk::obj::monster_big::ui::handed::monster_big_handed;

// Counts the casts of the unique abilities; the player side's units can stand on the
// right half only, so the kind may offer only the given right-half ability.
struct cast_log {
  std::vector<int> casts;  // skill x 100 + target type x 10 + layer type
};

// Wraps a boss kind so that its casts can be read afterwards. The log is a separate base class,
// which lets a test reach it by dynamic_cast without knowing which kind K is.
template <class K>
class counted : public K, public cast_log {
 public:
  counted(int in_index, vesk::obj::monster_big::logic::data::monster_big_layer_data in_layers, int in_lv,
          int in_right_ability)
      : K(in_index, std::move(in_layers), in_lv, false), right_ability_(in_right_ability) {}

 protected:
  // Logged before the kind's own code runs, so a cast that it refuses is counted too. The kind's
  // result is passed on unchanged.
  bool make_unique_ability(int in_skill, int in_target_type, int in_layer_type) override {
    casts.push_back(in_skill * 100 + in_target_type * 10 + in_layer_type);
    return K::make_unique_ability(in_skill, in_target_type, in_layer_type);
  }
  void add_ability_side_right(std::vector<int>& io_ids) override {
    // A negative value leaves the choice to the kind. Otherwise the forced id is the only one
    // added for the right half, while the left half keeps the kind's own.
    if (right_ability_ < 0) return K::add_ability_side_right(io_ids);
    io_ids.push_back(right_ability_);
  }

 private:
  int right_ability_;
};

class mission_counter : public vesk::logic::services::null_mission_service {
 public:
  // Holds each counted mission as index and value, in call order. The using-declaration below
  // keeps the other add_value() overloads visible, which the override would hide.
  std::vector<std::pair<int, int>> added;
  using mission_service::add_value;
  bool add_value(int32_t in_index, int32_t in_value, bool, bool) override {
    added.emplace_back(in_index, in_value);
    return true;
  }
};

// Fixes the field at 1360 x 768, so that the middle is x = 680 and the expected positions are
// plain numbers. The size is global state, hence saved in SetUp() and put back in TearDown(); a
// second SetUp() without that would save the changed size as the original.
class handed_bosses : public monster_bigs {
 public:
  void SetUp() override {
    monster_bigs::SetUp();
    saved_w_ = vesk::logic::enums::WIDTH;
    saved_h_ = vesk::logic::enums::HEIGHT;
    vesk::logic::enums::WIDTH = 1360;
    vesk::logic::enums::HEIGHT = 768;
  }
  void TearDown() override {
    vesk::logic::enums::WIDTH = saved_w_;
    vesk::logic::enums::HEIGHT = saved_h_;
    monster_bigs::TearDown();
  }
  // The kind built through the side's own factory unless a right-half ability is forced.
  std::shared_ptr<monster_big_handed> reserve(int in_index, int in_right_ability = -2) {
    // -2 means "leave the factory alone". It differs from -1, which would build the counting kind
    // but keep its own right-half abilities.
    if (in_right_ability != -2) {
      vesk::test::fake<vesk::test::fake_enemy_side>().on_make_monster_big =
          [this, in_right_ability](
              const vesk::obj::unit::data::unit_reserve_data& in_entry) -> std::shared_ptr<vesk::obj::unit::unit> {
        vesk::obj::monster_big::logic::data::monster_big_layer_data layers(body_layer_, obj_layer_);
        namespace t = vesk::obj::monster_big::ui::type;
        if (in_entry.index() == 0)
          return std::make_shared<counted<t::tarak::monster_big_tarak>>(0, layers, in_entry.lv(), in_right_ability);
        if (in_entry.index() == 1)
          return std::make_shared<counted<t::dragon::monster_big_dragon>>(1, layers, in_entry.lv(), in_right_ability);
        return std::make_shared<counted<t::gullam::monster_big_gullam>>(2, layers, in_entry.lv(), in_right_ability);
      };
    }
    // The cast gives null for a boss that is not two-handed, as well as when reserving failed.
    return std::dynamic_pointer_cast<monster_big_handed>(reserve_boss(in_index, 1));
  }
  int state(const monster_big_handed& in_boss) { return in_boss.brain()->current_state_type(); }
  template <class F>
  bool fights_until(F in_done, double in_max_sec) {
    // On a timeout fight_until() returns at least the limit, so a smaller value means the
    // condition was met. A condition first met as the limit is reached counts as a failure.
    return fight_until(in_done, in_max_sec) < in_max_sec;
  }
  bool hands_visible(const monster_big_handed& in_boss) {
    return in_boss.hand_left()->visible() && in_boss.hand_right()->visible();
  }

 private:
  double saved_w_ = 0, saved_h_ = 0;
};

TEST_F(handed_bosses, each_kind_stands_with_its_hands_where_its_layout_says) {
  struct row {
    int index;
    double x, y, left_x, left_y, right_x, right_y;
  };
  // Hands need not stand evenly about the body: Tarak's are 470 to either side of 680, while the
  // dragon's are 500 to the right and 600 to the left of 748.
  for (const auto& r : {row{0, 680, 718, 1150, 628, 210, 628}, row{1, 748, 318, 1248, 598, 148, 598},
                        row{2, 680, 598, 1150, 598, 210, 598}}) {
    TearDown();
    SetUp();
    // Zeroed per row because SetUp() does not do it; the second boss would otherwise be seen at 2.
    loaded_count_ = 0;
    auto boss = reserve(r.index);
    ASSERT_TRUE(boss) << r.index;
    EXPECT_EQ(loaded_count_, 1) << "body and both hands report once";
    EXPECT_DOUBLE_EQ(boss->x(), r.x) << r.index;
    EXPECT_DOUBLE_EQ(boss->y(), r.y) << r.index;
    ASSERT_EQ(boss->items().size(), 2u);
    EXPECT_EQ(boss->items()[0], boss->hand_left()) << "left hand first";
    EXPECT_EQ(boss->hand_left()->id(), 2001);
    EXPECT_EQ(boss->hand_right()->id(), 2002);
    EXPECT_EQ(boss->hand_left()->index(), r.index) << "the part row of the kind";
    EXPECT_DOUBLE_EQ(boss->hand_left()->origin_pos_x(), r.left_x) << r.index;
    EXPECT_DOUBLE_EQ(boss->hand_left()->origin_pos_y(), r.left_y) << r.index;
    EXPECT_DOUBLE_EQ(boss->hand_right()->origin_pos_x(), r.right_x) << r.index;
    EXPECT_DOUBLE_EQ(boss->hand_right()->origin_pos_y(), r.right_y) << r.index;
    // The sign of the scale carries the mirroring, so code that resizes a hand has to keep it.
    EXPECT_LT(boss->hand_left()->model()->scale_x(), 0) << "the left hand is drawn mirrored";
    EXPECT_GT(boss->hand_right()->model()->scale_x(), 0);
    // A death request on a hand goes to the boss; the boss is not dead.
    EXPECT_FALSE(boss->hand_left()->set_dead_ani());
    // Boss and hands answer the boss row's monster type.
    auto& monsters = vesk::obj::monster::logic::util::monster_manager::getInstance();
    EXPECT_EQ(monsters.get_monster_type(boss.get()), boss->type());
    EXPECT_EQ(monsters.get_monster_type(boss->hand_right().get()), boss->type());
    EXPECT_EQ(boss->type(), r.index == 1 ? 2 : 1) << r.index;
  }
}

TEST_F(handed_bosses, appear_readies_the_hands_then_moves_unless_the_kind_holds_or_sleeps) {
  struct row {
    int index;
    int tutorial;  // running during the appearance, -1 none
    bool sleep;
    int held_state;  // where the boss ends up, -1: moves on
  };
  // The same tutorial, 48, holds Tarak in state 13 but lets Gullam move on, so the hold belongs to
  // the kind. The dragon's row adds sleep, and it stays in state 16.
  for (const auto& r : {row{0, -1, false, -1}, row{2, -1, false, -1}, row{1, -1, false, -1}, row{0, 48, false, 13},
                        row{2, 48, false, -1}, row{1, 48, true, 16}}) {
    TearDown();
    SetUp();
    vesk::logic::services::registry::install<vesk::logic::services::tutorial_service>(
        std::make_shared<running_tutorial>(r.tutorial));
    auto boss = reserve(r.index);
    ASSERT_TRUE(boss);
    if (r.sleep) {
      // The second call meets a boss already put to sleep and must still return true.
      EXPECT_TRUE(boss->set_sleep() && boss->set_sleep()) << "always true";
    }
    // The base shows the boss idle; the appearance runs from there.
    boss->set_appear();
    if (r.held_state >= 0) {
      // Eight seconds exceed the 3 s + 3 s allowed to the bosses that do move on, so one that was
      // merely slow would be caught.
      for (int i = 0; i < 60 * 8; ++i) frame();
      EXPECT_EQ(state(*boss), r.held_state) << r.index << " " << r.tutorial;
      EXPECT_FALSE(hands_visible(*boss)) << "the hands stay hidden";
      continue;
    }
    // The two waits also check the order: hand ready comes first, with the hands already showing,
    // and moving follows.
    ASSERT_TRUE(fights_until([&] { return state(*boss) == unit_enum::STATE_HAND_READY; }, 3)) << r.index;
    EXPECT_TRUE(hands_visible(*boss));
    ASSERT_TRUE(fights_until([&] { return state(*boss) == unit_enum::STATE_MOVE; }, 3)) << r.index;
    EXPECT_DOUBLE_EQ(boss->hand_left()->x(), boss->hand_left()->origin_pos_x());
  }
}

TEST_F(handed_bosses, the_skill_hides_the_hands_for_four_seconds_and_appear_brings_them_back) {
  auto boss = reserve(0);
  ASSERT_TRUE(boss);
  // Needed for the end of the test: without a player unit the unique ability would be refused and
  // could not block the skill.
  auto mine = make(1, 2, 40, 900);
  ASSERT_TRUE(mine);
  boss->set_idle();
  // The hands have to be showing before the skill starts, or the wait for them to vanish would end
  // at once and prove nothing.
  boss->show_items(false);
  ASSERT_TRUE(boss->set_skill_state(true));
  EXPECT_EQ(state(*boss), unit_enum::STATE_USE_SKILL);
  EXPECT_FALSE(boss->is_hurt_enable());
  ASSERT_TRUE(fights_until([&] { return !boss->hand_left()->visible(); }, 2)) << "the hands fade out";
  EXPECT_FALSE(boss->hand_left()->is_hurt_enable());
  // Still in the skill state after 3.5 s (the fade took about a second); then appear,
  // hand ready and on.
  for (int i = 0; i < 150; ++i) frame();
  EXPECT_EQ(state(*boss), unit_enum::STATE_USE_SKILL);
  ASSERT_TRUE(fights_until([&] { return state(*boss) == unit_enum::STATE_APPEAR; }, 1.5));
  EXPECT_GT(boss->brain()->get_remain_cooltime(1), 5) << "the full skill cooldown, not the 2 s retry";
  ASSERT_TRUE(fights_until([&] { return state(*boss) == unit_enum::STATE_HAND_READY; }, 2));
  EXPECT_TRUE(hands_visible(*boss));
  // A unique ability running refuses the skill.
  boss->set_idle();
  // Puts the boss into its unique ability from idle, so the refusal that follows comes from the
  // running ability.
  ASSERT_TRUE(boss->check_use_character_unique_ability());
  EXPECT_FALSE(boss->set_skill_state(true));
}

TEST_F(handed_bosses, unique_abilities_throw_with_the_far_hand_and_cast_their_skill_per_point) {
  struct row {
    int index;
    int ability;
    const char* ani;
    std::vector<int> casts;  // skill x 100 + target type x 10 + layer type
  };
  // In the packed casts, 2080 reads as skill 20, target type 8, layer 0, and 1081 as skill 10,
  // target type 8, layer 1. The dragon's second ability casts skill 92 three times, hence three
  // equal entries.
  for (const auto& r : {row{0, 0, "thunder", {2080}}, row{0, 2, "fireball", {1081}}, row{2, 2, "fireball", {1081}},
                        row{1, 0, "ability1", {9180}}, row{1, 2, "ability2", {9280, 9280, 9280}}}) {
    TearDown();
    SetUp();
    auto boss = reserve(r.index, r.ability);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->check_use_character_unique_ability()) << "no player unit: refused, not played dry";
    // At x = 1000 the monster stands on the right half, where the forced ability is the only one
    // on offer.
    auto mine = make(1, 2, 40, 1000);
    ASSERT_TRUE(mine);
    boss->set_idle();
    // Hidden on purpose, so that finding the hands visible at the end shows the ability brought
    // them back.
    boss->hide_items(false);
    ASSERT_TRUE(boss->check_use_character_unique_ability()) << r.index;
    EXPECT_EQ(boss->ability_type(), r.ability);
    EXPECT_EQ(state(*boss), unit_enum::STATE_UNIQUE_ABILITY);
    auto* hand_model = dynamic_cast<vesk::obj::unit::model::unit_model_db*>(boss->hand_left()->model());
    ASSERT_TRUE(hand_model);
    EXPECT_EQ(hand_model->current_ani_name(), r.ani) << "the left hand throws on the right half";
    // ability_type() falls back to -1 when the ability is over; the log is complete only then.
    ASSERT_TRUE(fights_until([&] { return boss->ability_type() == -1; }, 6)) << r.index;
    EXPECT_EQ(state(*boss), unit_enum::STATE_MOVE);
    // A cast across to the other base of the counting class. It gives null if the boss came from
    // the side's own factory.
    auto* log = dynamic_cast<cast_log*>(boss.get());
    ASSERT_TRUE(log);
    // Compares the whole list, so a missing, extra or reordered cast fails as well.
    EXPECT_EQ(log->casts, r.casts) << r.index << " " << r.ability;
    EXPECT_TRUE(hands_visible(*boss)) << "the cast shows the hands again";
  }
}

TEST_F(handed_bosses, each_fights_a_seeded_battle_to_its_end_and_only_tarak_counts_its_kill) {
  for (int index : {0, 1, 2}) {
    TearDown();
    SetUp();
    auto missions = std::make_shared<mission_counter>();
    vesk::logic::services::registry::install<vesk::logic::services::mission_service>(missions);
    std::vector<monster_ptr> mine;
    // Spread from x = 200 to 1080, so the group covers both halves and abilities of either side
    // can be chosen.
    for (int i = 0; i < 5; ++i) mine.push_back(make(1, 2, 60, 200 + 220 * i, 470 + 4 * i));
    auto boss = reserve(index);
    ASSERT_TRUE(boss);
    start_battle();
    fight_until([&] { return alive(1) == 0 || boss->is_dead(); }, 900);
    if (index == 1) {
      // Taken right when the fight ends, before the frames below carry the death further.
      EXPECT_TRUE(vesk::platform::render_stage_to_png(*battle_root_,
                                                      std::string(VESK_BINARY_DIR "/screens/monster_big_dragon.png")));
    }
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_TRUE(boss->is_dead()) << index << " alive " << alive(1);
    EXPECT_GT(alive(1), 0) << index;
    // Tarak's death adds 1 to mission 20, exactly once. The other two bosses must leave the list
    // empty, not merely lack that entry.
    const std::vector<std::pair<int, int>> want =
        index == 0 ? std::vector<std::pair<int, int>>{{20, 1}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(missions->added, want) << index;
  }
}

}  // namespace
