// The character scene, and pictures of the battle field on placeholders.
#include "stages/ingame_abstract/scene/character_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/display/image.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/scene/scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scenery_fixture.h"
#include "support/fake_services.h"
#include "support/unit_fixture.h"

namespace scenery_test {
namespace {

using namespace vesk::stages::ingame_abstract;
namespace se = scene::scene_enum;
using vesk::logic::battle::battle_manager;

// Tests the character scene on a display stage: it builds when it is added to the tree, registers
// its two teams with the battle manager and gives them back when disposed. reset_before_start is
// the centre of most tests, since it empties the last fight and fields the heroine, animals and
// party that the current stage or the tutorial calls for. The derived fixture adds a stage manager
// with bare stages and a listener that counts heroine announcements. The last test assembles a
// whole battle field from its layers and saves it as pictures.
class ingame_character_scene : public ingame_scene_fixture {
 protected:
  // A fighter on a placeholder figure, facing the other side.
  std::shared_ptr<battle_units_test::fixture_unit> fighter(const vesk::platform::sprite& in_layer, int in_type,
                                                           int in_team, double in_x, double in_y,
                                                           const std::string& in_name) {
    // The numbers are type, id, index and team. The id grows with each fighter, so no two made by
    // this fixture share one.
    auto u = vesk::platform::make_node<battle_units_test::fixture_unit>(in_type, ++id_, 1, in_team,
                                                                        battle_units_test::sheet{});
    u->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
    auto figure =
        vesk::platform::armature::create_placeholder(in_name, in_type == 0 ? 70.f : 60.f, in_type == 2 ? 80.f : 110.f);
    figure->play("idle");
    // Mirrors the figure of team 2, so that the sides look at each other.
    if (in_team == 2) figure->display()->set_scale_x(-1);
    u->add_child(figure->display());
    // The unit receives only the figure's display, so the fixture holds on to the armature itself.
    figures_.push_back(figure);
    // The picture test passes its layers as const references, and adding a child needs a mutable
    // one.
    const_cast<vesk::platform::sprite&>(in_layer).add_child(u);
    return u;
  }
  int id_ = 0;
  std::vector<std::shared_ptr<vesk::platform::armature>> figures_;
};

TEST_F(ingame_character_scene, builds_on_the_display_tree_and_registers_both_sides_until_disposed) {
  auto cs = scene::character_scene::create();
  // Until the scene is on the display tree nothing is built, and these calls answer false instead
  // of touching missing teams or lists.
  EXPECT_FALSE(cs->reset_before_start());
  EXPECT_FALSE(cs->update_my_team(0.1, true));
  EXPECT_FALSE(cs->update_bullet(0.1));
  stage_->add_child(cs);
  ASSERT_TRUE(cs->is_built());
  auto& battle = battle_manager::getInstance();
  EXPECT_EQ(battle.my_team(), cs->my_team());
  EXPECT_EQ(battle.enemy_team(), cs->enemy_team());
  // Bottom to top: the character layer, then the projectiles.
  EXPECT_EQ(cs->get_child_index(cs->character_layer().get()), 0);
  EXPECT_EQ(cs->get_child_index(cs->bullet_list().get()), 1);
  // A second addition builds nothing new.
  auto layer = cs->character_layer();
  cs->remove_from_parent();
  stage_->add_child(cs);
  // The same pointer as before the removal: leaving the tree neither tears the scene down nor
  // makes a second layer on return.
  EXPECT_EQ(cs->character_layer(), layer);

  EXPECT_TRUE(cs->reset_before_start());
  EXPECT_TRUE(cs->update_my_team(0.1, true));
  // A move of 0 reports that nothing moved.
  EXPECT_FALSE(cs->move_camera(0));
  EXPECT_TRUE(cs->move_camera(-20));

  EXPECT_EQ(cs->get_tuto_unit(1, 1), nullptr);
  EXPECT_FALSE(cs->clear_tuto_unit_list());
  EXPECT_FALSE(cs->add_tuto_unit(nullptr));
  auto pet = vesk::platform::make_node<battle_units_test::fixture_unit>(1, 77, 4, 1, battle_units_test::sheet{});
  EXPECT_TRUE(cs->add_tuto_unit(pet));
  // The unit is found by its index 4, not by its id 77, and the first key must match too: the same
  // index under 2 finds nothing.
  EXPECT_EQ(cs->get_tuto_unit(1, 4), pet);
  EXPECT_EQ(cs->get_tuto_unit(2, 4), nullptr);
  EXPECT_TRUE(cs->init_tuto_zevi());
  // A second init is refused while the first is still there, and a second clear finds nothing left
  // to remove.
  EXPECT_FALSE(cs->init_tuto_zevi());
  EXPECT_TRUE(cs->clear_tuto_zevi());
  EXPECT_FALSE(cs->clear_tuto_zevi());

  cs->dispose();
  // The scene disposes the tutorial unit still in its list; the test's own pointer is what lets it
  // look at the unit afterwards.
  EXPECT_TRUE(pet->is_disposed());
  // The battle manager is a singleton and outlives the scene, so the teams must be withdrawn from
  // it here.
  EXPECT_EQ(battle.my_team(), nullptr);
  EXPECT_EQ(battle.enemy_team(), nullptr);
  EXPECT_EQ(cs->bullet_list(), nullptr);
}

TEST_F(ingame_character_scene, a_new_fight_starts_without_the_last_fights_enemies) {
  auto cs = scene::character_scene::create();
  stage_->add_child(cs);
  auto enemy = vesk::platform::make_node<battle_units_test::fixture_unit>(2, 0, 3, 2, battle_units_test::sheet{});
  enemy->start(900, 500);
  ASSERT_TRUE(cs->enemy_team()->monster_list()->add_made_unit(enemy, true));
  ASSERT_EQ(cs->enemy_team()->monster_list()->unit_count(), 1);
  // Leaves an unfinished dark request behind, as a cast cut off by the end of a fight would. The
  // reset has to hide the picture and also bring the count to 0, or the next fight would start
  // with one show too many.
  vesk::logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, false);
  EXPECT_TRUE(cs->reset_before_start());
  EXPECT_EQ(cs->enemy_team()->monster_list()->unit_count(), 0);
  EXPECT_FALSE(cs->character_layer()->img_dark()->visible());
  EXPECT_EQ(cs->character_layer()->show_dark_call_count(), 0);
  cs->dispose();
}

// A stage of the registry to make its id the current one; the scene reads it.
class bare_stage : public vesk::common_lib::stage::stage_abstract {};

class ingame_character_reset : public ingame_character_scene {
 protected:
  void SetUp() override {
    ingame_character_scene::SetUp();
    auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
    // The factory must be in place before build_stages, which makes the stages through it.
    stages.set_stage_factory([](unsigned) { return vesk::platform::make_node<bare_stage>(); });
    stages.build_stages();
    cs_ = scene::character_scene::create();
    stage_->add_child(cs_);
    // Listening lasts as long as the handle is kept, so it is a member and not a local.
    handle_ = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(), battle_manager::EVENT_UNIT_ADD,
                                     [this](const vesk::platform::common_event& in_e) {
                                       using unit_ptr = std::shared_ptr<vesk::obj::unit::unit>;
                                       // The event is sent for other units too. A payload of
                                       // another type gives a null pointer, an empty unit is
                                       // skipped, and only type 0, the heroine, is counted.
                                       if (const auto* u = vesk::common_lib::event::event_data_as<unit_ptr>(in_e))
                                         if (*u && (*u)->unit_type() == 0) ++heroine_adds_;
                                     });
  }
  void TearDown() override {
    // The callback holds this fixture, so it is released first. The scene is then disposed while
    // the stage and the singletons it uses are still up; the base tear-down resets those.
    handle_.reset();
    if (cs_) cs_->dispose();
    cs_.reset();
    ingame_character_scene::TearDown();
  }
  std::shared_ptr<scene::character_scene> cs_;
  vesk::platform::listener_handle handle_;
  int heroine_adds_ = 0;
};

TEST_F(ingame_character_reset, each_start_announces_the_heroine_and_fields_the_animals_where_the_stage_has_them) {
  auto& animals = vesk::obj::animal::logic::info::animal_info_manager::getInstance();
  // The only animal known to the manager, so a stage that fields animals shows a count of exactly
  // 1.
  ASSERT_TRUE(animals.add_item(2, false, false));
  const auto& animal_list = cs_->my_team()->animal_list();
  ASSERT_NE(animal_list, nullptr);
  struct row {
    unsigned stage;
    bool heroine, animals;
  };
  // Stage 20 has heroine and animal, 34 only the heroine, 28 and 33 neither.
  for (const row r : {row{20, true, true}, row{34, true, false}, row{28, false, false}, row{33, false, false}}) {
    SCOPED_TRACE(r.stage);
    ASSERT_TRUE(vesk::common_lib::stage::stage_manager::getInstance().change_stage(r.stage));
    // Empties the list and the counter, so that each row sees only what its own start brought in.
    animal_list->clear_items(false);
    heroine_adds_ = 0;
    ASSERT_TRUE(cs_->reset_before_start());
    EXPECT_EQ(heroine_adds_, r.heroine ? 1 : 0);
    EXPECT_EQ(animal_list->unit_count(), r.animals ? 1 : 0);
  }
  // The manager is a singleton, so the animal is taken out again at the end.
  animals.clear();
}

TEST_F(ingame_character_reset, the_opening_tutorial_fights_with_its_own_party_owned_or_not) {
  ASSERT_TRUE(vesk::common_lib::stage::stage_manager::getInstance().change_stage(20));
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  // The fake tutorial answers yes for types 0 and 1 only.
  tuto.on_is_playing = [](int in_type) { return in_type == 0 || in_type == 1; };
  ASSERT_TRUE(cs_->reset_before_start());
  const auto& pets = cs_->my_team()->pet_list();
  std::vector<int> indexes;
  // Slots of the list can be empty and are skipped; the order of the rest is part of what is
  // compared.
  for (const auto& p : pets->data())
    if (p) indexes.push_back(p->index());
  EXPECT_EQ(indexes, (std::vector<int>{15, 8, 1, 3}));
  // Outside it the stage's party (none here) takes the field again.
  tuto.on_is_playing = nullptr;
  ASSERT_TRUE(cs_->reset_before_start());
  // The party is chosen anew at each reset, so the four tutorial pets are gone and do not stay
  // beside the stage's own.
  EXPECT_EQ(pets->unit_count(), 0);
}

// The battle field on placeholders: scenery strips, weather in front of and behind the
// units, the fog bank, and both sides on the character layer.
TEST_F(ingame_character_scene, battle_field_pictures) {
  struct row {
    const char* png;
    int bg;
    int field;
    unsigned weather;
    int effect;
  };
  const row rows[] = {{"battle_field_normal.png", 1, 1, 1, 1}, {"battle_field_devildom.png", 200, 100, 3, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.png);
    auto s = scene::scene::create();
    stage_->add_child(s);
    auto bgs = bg::bg_list_abstract::create();
    s->add_child(se::SCENE_BG, bgs);
    auto back = vesk::platform::sprite::create();
    s->add_child(se::SCENE_BG_DECO, back);
    auto fields = field::field_list_abstract::create();
    s->add_child(se::SCENE_FIELD, fields);
    auto cs = scene::character_scene::create();
    s->add_child(se::SCENE_CHARACTER, cs);
    auto effects = bg_effect::bg_effect_list_abstract::create();
    s->add_child(se::SCENE_BG_EFFECT, effects);
    auto front = vesk::platform::sprite::create();
    front->set_alpha(0.7f);
    s->add_child(se::SCENE_DECORATION, front);

    bgs->set_bg(r.bg);
    fields->set_bg(r.field);
    effects->refresh(r.effect);
    bg_particle::bg_particle_list weather;
    // The weather is no display object itself: it puts its items into the two sprites it is given,
    // one behind the units and one in front.
    weather.refresh(r.weather);
    weather.check_make_item(back, false);
    weather.check_make_item(front, true);

    const auto& ground = *cs->character_layer()->layer_ground();
    const auto& sky = *cs->character_layer()->layer_sky();
    fighter(ground, 0, 1, 420, 600, "vesk");
    fighter(ground, 1, 1, 300, 590, "pet_wolf");
    fighter(sky, 1, 1, 250, 380, "pet_bat");
    fighter(ground, 2, 2, 900, 600, "slime");
    fighter(ground, 2, 2, 1010, 585, "goblin");
    fighter(sky, 2, 2, 1100, 360, "ghost");
    // -1 sorts both the ground and the sky layer, so overlapping fighters are drawn in the order
    // of their y.
    battle_manager::getInstance().sort_character_all(-1);
    // About 45 frames of a thirtieth of a second, enough for the strips to load and the weather to
    // spread before the picture is taken.
    pump(1500, 1000.0 / 30);

    // Asserted before saving, so that no picture of a half-loaded field is written.
    ASSERT_TRUE(bgs->is_loaded());
    ASSERT_TRUE(fields->is_loaded());
    EXPECT_FALSE(weather.items().empty());
    EXPECT_TRUE(save_stage(r.png));
    // The weather goes first, while the sprites that hold its items still exist. The scene is then
    // disposed and taken off the stage, or the next row's picture would still contain it.
    weather.dispose();
    s->dispose();
    s->remove_from_parent();
    figures_.clear();
  }
}

}  // namespace
}  // namespace scenery_test
