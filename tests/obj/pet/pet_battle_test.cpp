// A seeded battle of the heroine (casting her two equipped skills) and three pets (Roen,
// Devi with her chained strikes, Momo with its sacrifice) against a wave of monsters, run
// to its end and replayed.
#include <tuple>

#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "logic/game/save_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/pet_fixture.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/stat/util/util_hurt.h"
#include "support/fake_services.h"

namespace pet_test {
namespace {

using vesk::obj::hero::logic::info::hero_info_manager;

class clock_hero : public vesk::obj::hero::ui::hero {
 public:
  using hero::hero;
  int cast = 0;
  bool use_skill() override {
    if (!hero::use_skill()) return false;
    ++cast;
    return true;
  }

 protected:
  void init_model(double) override {
    model_ = vesk::platform::make_node<battle_units_test::skill_clock_model>();
    add_placeholder_box(*model_, "hero", 40, 90);
  }
};

class pet_battle : public pet_field {
 public:
  void SetUp() override {
    pet_field::SetUp();
    (void)hero_info_manager::getInstance().reset();
    // The heroine fights with two equipped active skills (20 s cooltime each).
    namespace sk = vesk::contents::skill::logic;
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
    auto& infos = sk::info::skill_info_manager::getInstance();
    auto& sets = sk::set_info::skill_set_info_manager::getInstance();
    for (int s : {10, 0}) ASSERT_NE(infos.add_item(s, false, true), nullptr);
    ASSERT_TRUE(infos.refresh_stat(true));
    ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 0, 10, false));
    ASSERT_TRUE(sets.equip_skill(sets.current_set_index(), 1, 0, false));
    vesk::logic::game::save_data::getInstance().set_control_type(0);
    // The pets' skills are active skills of the skill table.
    vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int) { return std::optional<int>(0); };
    // No bullet service here: a shot lands after its delays as a normal hit.
    vesk::test::fake<vesk::test::fake_bullet>().on_make_bullet =
        [](const vesk::obj::unit::attack::attack_shot& in_shot) {
          vesk::platform::event_loop::getInstance().set_timeout(
              [in_shot] {
                auto target = in_shot.target.lock();
                if (!target || target->is_dead()) return;
                vesk::obj::unit::stat::util::util_hurt::getInstance().hurt_using_bullet(target.get(), 0, &in_shot);
              },
              in_shot.delay_ms + in_shot.delay * 1000);
          return true;
        };
  }

  void TearDown() override {
    ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
    pet_field::TearDown();
  }

  struct outcome {
    int frames;
    double hero_hp;
    std::vector<double> pet_hp;
    int momo_fired;
    int hero_cast;
    bool operator==(const outcome&) const = default;
  };

  outcome fight() {
    const auto* record = hero_info_manager::getInstance().info();
    auto h = vesk::platform::make_node<clock_hero>(vesk::obj::hero::logic::data::hero_make_data(
        9999, 9999, record->level(), record->reinforcement_lv(), 1, 0, -1, -1, false, -1));
    h->set_position(300, 475);
    EXPECT_TRUE(my_->set_hero(h));
    EXPECT_TRUE(list().refresh());
    EXPECT_EQ(list().unit_count(), 3);
    run(20);
    EXPECT_TRUE(h->reset());
    list().reset();
    for (const auto& p : list().data()) vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(p);
    for (int i = 0; i < 4; ++i) enemy(i, battle_units_test::sheet{.hp = 6000, .attack = 40}, 760 + 50 * i);
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
    vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
    my_->battle_start();
    enemy_->battle_start();
    int frames = 0;
    while (frames < 90 * 60 && enemy_->get_alive_unit_count(true, true) > 0 &&
           my_->get_alive_unit_count(true, true) > 0) {
      frame();
      ++frames;
      if (frames == 60 * 4) save_png("pet_battle.png");
    }
    outcome out{frames, h->hp(), {}, 0, h->cast};
    for (const auto& p : list().data()) out.pet_hp.push_back(p->hp());
    auto momo = std::static_pointer_cast<clock_pet<ui::type::pet_momo>>(list().get_unit_using_index(19, false, false));
    out.momo_fired = momo ? momo->fired : -1;
    return out;
  }
};

TEST_F(pet_battle, the_heroine_and_three_pets_win_a_seeded_wave_and_it_replays) {
  own({0, 48, 19}, 20);
  const auto first = fight();
  EXPECT_LT(first.frames, 90 * 60);
  EXPECT_EQ(enemy_->get_alive_unit_count(true, true), 0);
  EXPECT_GT(first.hero_hp, 0);
  // Momo cast once at its first cooltime (12 s) and fell with it.
  EXPECT_EQ(first.momo_fired, 1);
  ASSERT_EQ(first.pet_hp.size(), 3u);
  EXPECT_EQ(first.pet_hp[2], 0);
  EXPECT_FALSE(sends("pet_skill_remain_time").empty());
  // Her slots start at half their cooltime (10 s): she casts once the fight lasts that long.
  ASSERT_GT(first.frames, 11 * 60);
  EXPECT_GE(first.hero_cast, 1);

  TearDown();
  SetUp();
  own({0, 48, 19}, 20);
  EXPECT_EQ(fight(), first);
}

}  // namespace
}  // namespace pet_test
