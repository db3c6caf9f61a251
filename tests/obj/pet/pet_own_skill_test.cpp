// Each pet fights with the skill its table row names: one pet of every kind of skill the
// pets cast, built from the shipped pet table, enters its skill state on its own cooltime
// against a wave and casts that skill (the cast counted as its own, and the skill object
// sent for the kinds that send one).
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "logic/game/game_enum.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet_fixture.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_skill_target.h"

namespace pet_test {
namespace {

using vesk::obj::unit::unit_enum;

// A pet kind whose model plays on the fake clock and whose skill goes through the real
// skill use, counting the casts that went out.
template <class K>
class casting_pet : public K {
 public:
  using K::K;
  int cast = 0;

 protected:
  void init_model(double in_scale) override {
    this->model_ = vesk::platform::make_node<skill_clock_model>(in_scale);
    add_placeholder_box(*this->model_, "pet_" + std::to_string(this->index()), 50, 80);
  }
  bool fire_skill() override {
    if (!K::fire_skill()) return false;
    ++cast;
    return true;
  }
};

class casting_factory : public ui::pet_factory {
 public:
  std::shared_ptr<ui::pet> make(const logic::data::pet_make_data* in_data) const override {
    if (!in_data || in_data->index() < 0) return nullptr;
    if (in_data->index() == 20) return vesk::platform::make_node<casting_pet<ui::type::pet_mumu>>(*in_data);
    if (in_data->index() == 62) return vesk::platform::make_node<casting_pet<ui::type::pet_kiana>>(*in_data);
    return vesk::platform::make_node<casting_pet<ui::pet>>(*in_data);
  }
};

class pet_own_skill : public pet_field {
 public:
  void SetUp() override {
    pet_field::SetUp();
    list().set_factory(std::make_unique<casting_factory>());
    // The skill rules read a skill's use type from the skill table.
    vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int in_skill) -> std::optional<int> {
      const auto row = vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_skill);
      if (!row) return std::nullopt;
      return row->use_type();
    };
    made_ = vesk::platform::listen(vesk::obj::skill_obj::skill_obj_manager::getInstance(),
                                   vesk::obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL,
                                   [this](const vesk::platform::common_event& in_e) {
                                     const auto* d = std::any_cast<vesk::obj::skill_obj::skill_obj_ptr>(&in_e.object_);
                                     if (!d) return;
                                     made_index_.push_back((*d)->skill_index());
                                     if ((*d)->target_vec())
                                       for (const auto& t : *(*d)->target_vec())
                                         if (auto u = t.lock()) target_teams_[(*d)->skill_index()].insert(u->team());
                                   });
  }
  void TearDown() override {
    made_.reset();
    pet_field::TearDown();
  }

  // The pet alone on the player side against two monsters, run for up to 40 s or until it
  // has cast; a hurt pet for the heals.
  std::shared_ptr<ui::pet> fight(int in_pet, bool in_hurt, int in_stage) {
    own({in_pet}, 30);
    EXPECT_TRUE(list().refresh());
    list().reset();
    set_stage(in_stage);  // the party of stage 20, the fight in the stage of the row
    auto p = std::dynamic_pointer_cast<ui::pet>(list().get_unit_using_index(in_pet, false, false));
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    for (const auto& u : list().data()) vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(u);
    for (int i = 0; i < 2; ++i) enemy(i, battle_units_test::sheet{.hp = 1e9, .attack = 1}, 760 + 60 * i);
    vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
    vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
    my_->battle_start();
    enemy_->battle_start();
    if (in_hurt) p->data()->set_hp(p->data()->max_hp() * 0.3);
    for (int f = 0; f < 40 * 60 && casts(*p) == 0; ++f) frame();
    run(120);
    return p;
  }
  static int casts(ui::pet& in_pet) {
    if (auto* c = dynamic_cast<casting_pet<ui::pet>*>(&in_pet)) return c->cast;
    if (auto* c = dynamic_cast<casting_pet<ui::type::pet_mumu>*>(&in_pet)) return c->cast;
    if (auto* c = dynamic_cast<casting_pet<ui::type::pet_kiana>*>(&in_pet)) return c->cast;
    return -1;
  }

  vesk::platform::listener_handle made_;
  std::vector<int> made_index_;
  std::map<int, std::set<int>> target_teams_;  // the sides each skill object aimed at
};

TEST_F(pet_own_skill, a_pet_of_each_kind_of_skill_casts_the_skill_of_its_row) {
  using vesk::logic::game::game_enum;
  struct row {
    int pet;
    int skill;
    int object;  // the skill object sent, -1 for the kinds that send none
    bool hurt = false;
    int stage = 20;
    const char* event = nullptr;  // what the cast sends instead of a skill object
    bool own_side = false;        // a buff or heal of the pet's side, else aimed at the enemy
  };
  const row rows[] = {
      {1, 10, 10},                                            // Scarlet's fireball
      {7, 52, 52},                                            // the blue fireball
      {21, 61, 61},                                           // the walking fireball line
      {37, 76, 76},                                           // Lavien's red fireball
      {49, 70, 70},                                           // Lilly's bombs and thunder
      {28, 54, 54},                                           // Kenji's sword flash
      {32, 74, 74},                                           // a bomb on every target
      {0, 32, 32},                                            // Roen's hunt on every foe
      {50, 71, 71},                                           // Aaron's spear rain, the skill of the remembrance scene
      {47, 69, 67},                                           // Joe's swords, then the iron ball
      {64, 115, -1},                                          // Roid's swords
      {29, 58, 58, false, 20, nullptr, true},                 // a buff on the side (Cindy's song)
      {4, 104, 104, false, 20, nullptr, true},                // Pochi's shield
      {17, 38, 38, true, 20, nullptr, true},                  // Miu's heal on a hurt ally
      {46, 86, 86, true, 20, nullptr, true},                  // Noah's heal
      {41, 96, 96, false, 20, nullptr, true},                 // Kai's berserker mode
      {38, 63, -1},                                           // Pobi's ghost, a summon
      {20, 30, -1},                                           // Mumu's ghosts, a summon with a use cap
      {15, 66, -1},                                           // the flat dash
      {40, 21, -1},                                           // gunfire, carried by the normal attack's bullets
      {53, 99, 99, false, 28, nullptr, true},                 // Moe's, in an expedition only
      {57, 105, -1, false, 20, game_enum::EVENT_STAGE_PASS},  // Carib's stage pass
      {62, 113, -1, false, 20, game_enum::EVENT_REVIVAL_OPPONENT},  // Kiana's take-over, forced
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "pet " << r.pet << " skill " << r.skill);
    made_index_.clear();
    target_teams_.clear();
    // Carib passes a stage below the best one.
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [](int) { return 5; };
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_max_stage_all_time = [](int) { return 50; };
    if (r.event) listen_hub(r.event);
    auto p = fight(r.pet, r.hurt, r.stage);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->skill_index(), r.skill) << "the row names the pet's own skill";
    if (r.skill == 113) {
      // The stage forces the take-over when an opponent falls; it is never cast on its own.
      EXPECT_EQ(casts(*p), 0);
      EXPECT_TRUE(p->set_skill_state(true));
      run(400);
    }
    EXPECT_GE(casts(*p), 1) << "the pet cast its skill";
    EXPECT_GE(p->data()->use_skill_count(), 1) << "counted as its own skill";
    if (r.object >= 0) {
      EXPECT_NE(std::find(made_index_.begin(), made_index_.end(), r.object), made_index_.end());
      EXPECT_EQ(target_teams_[r.object], std::set<int>{r.own_side ? 1 : 2}) << "the side it aims at";
    }
    if (r.event) {
      run(20);
      EXPECT_FALSE(sends(r.event).empty());
    }
    TearDown();
    SetUp();
  }
}

// The agro rule with the shipped rows: Koom (pet 10), a defence-type pet, holds skill 45,
// so while it has skill uses left the opponents' all-target attack skills hit Koom alone;
// the trial's thunder (93) ignores it; a pre-check leaves Koom be, a cast starts its skill.
TEST_F(pet_own_skill, the_defence_pet_holding_the_agro_skill_draws_every_all_target_attack) {
  using vesk::obj::unit::skill_record::skill_enum;
  using vesk::obj::unit::util::util_skill_target;
  const auto koom_row = logic::pet_manager::getInstance().get_data(10);
  ASSERT_TRUE(koom_row && koom_row->base_stat());
  EXPECT_EQ(koom_row->type(), 2) << "a defence-type pet";
  EXPECT_EQ(koom_row->base_stat()->skill_index(), static_cast<int>(skill_enum::INDEX_AGRO_ATTACK_SKILL_ALL));
  own({1, 10}, 30);
  ASSERT_TRUE(list().refresh());
  list().reset();
  const auto scarlet = list().get_unit_using_index(1, false, false);
  const auto koom = list().get_unit_using_index(10, false, false);
  ASSERT_TRUE(scarlet && koom);
  for (const auto& u : list().data()) vesk::logic::battle::battle_manager::getInstance().dispatch_unit_add(u);
  auto foe = enemy(0, battle_units_test::sheet{.hp = 1e9, .attack = 1}, 760);
  vesk::obj::team::util::util_enemy_team::getInstance().refresh_pos(true);
  vesk::obj::team::util::util_my_team::getInstance().refresh_pos(true);
  my_->battle_start();
  enemy_->battle_start();
  run(100);
  auto& finder = util_skill_target::getInstance();
  const auto attack_all = [&](int in_skill, bool in_for_use) {
    return finder.find_target(2, foe.get(), in_skill, skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_ALL,
                              skill_enum::TARGET_TEAM_ENEMY, in_for_use);
  };
  EXPECT_EQ(attack_all(10, false), util_skill_target::unit_vec{koom});
  EXPECT_NE(koom->brain()->current_state_type(), unit_enum::STATE_USE_SKILL) << "a pre-check starts nothing";
  const auto thunder = attack_all(static_cast<int>(skill_enum::INDEX_THUNDER_BLACK_TRIAL), false);
  EXPECT_EQ(thunder.size(), 2u) << "the trial's thunder ignores the agro unit";
  EXPECT_NE(std::find(thunder.begin(), thunder.end(), scarlet), thunder.end());
  EXPECT_EQ(attack_all(10, true), util_skill_target::unit_vec{koom});
  EXPECT_EQ(koom->brain()->current_state_type(), unit_enum::STATE_USE_SKILL) << "a cast makes Koom answer";
}

}  // namespace
}  // namespace pet_test
