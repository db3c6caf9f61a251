// A battle stage wired to the skill objects and effects: a skill launched through the
// skill-object manager becomes a live object of the stage's list on the container of
// its layer type, runs on the stage's frame clock, hits, shows its damage number
// through the stage's effect group and completes; the hub's effect, number, level-up,
// skill-background, skill-bar and bubble events reach their parts; a reset or the
// stage's disposal drops live objects without their hits and nothing is touched later.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "contents/skill/logic/skill_manager.h"
#include "loading/loading_manager.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "obj/effect/ui/bubble_msg_effect.h"
#include "obj/effect/ui/damage_effect/damage_string_effect.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect_group.h"
#include "obj/effect/ui/skill_bg_effect/img_alpha_ani.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect_data.h"
#include "obj/skill_obj/item/type_one_sprite/skill_obj_spear_rain.h"
#include "obj/skill_obj/item/type_one_sprite/spear_item.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/ui/ui_scene.h"
#include "platform/display/display_renderer.h"
#include "platform/display/text_field.h"
#include "service_installer.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/scene/scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "support/harness.h"
#include "support/stage_fixture.h"

namespace {

namespace vp = vesk::platform;
namespace skill_objs = vesk::obj::skill_obj;
namespace ia = vesk::stages::ingame_abstract;
namespace eu = vesk::obj::effect::ui;
using battle_rules_test::rules_unit;

using vesk::test::FRAME_MS;
constexpr int SPEAR_RAIN = 71;  // falls per frame: lands only when the stage advances it
constexpr int HIT_ROW = 27;     // the skill row the hit's values name
constexpr double DAMAGE = 10;

// The heroine's skill bar, recording its refreshes.
class w_skill_bar : public ia::game_ui::skill {
 public:
  bool refresh(bool in_skill_enable) override {
    refreshes_.push_back(in_skill_enable);
    return true;
  }
  std::vector<bool> refreshes_;
};

// A character bar with one portrait, pet 3's.
class w_character_info : public battle_rules_test::rules_character_info {
 public:
  w_character_info() = default;
  std::shared_ptr<vp::display_object> get_item(int in_unit_type, int in_unit_index) const override {
    return in_unit_type == 1 && in_unit_index == 3 ? portrait_ : nullptr;
  }
  std::shared_ptr<vp::display_object_container> portrait_ = vp::make_node<vp::display_object_container>();
};

// The kind of these tests: its frame handler runs on the display root, and like the
// dungeon kinds it keeps the skill background in its bottom decoration layer.
class w_stage : public battle_rules_test::rules_stage {
 public:
  // What the first show and the started battle set up: the GPU root, the listeners,
  // the stage shown.
  bool start() {
    stage_ingame_abstract::init();
    vesk::loading::loading_manager::getInstance().hide_circle();
    return add_event() && show_internal();
  }
  eu::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override { return skill_bg_.get(); }
  ia::game_ui::skill* skill() const override { return skill_bar_.get(); }
  ia::game_ui::character_info_abstract* character_info() const override { return info_.get(); }

  std::shared_ptr<eu::skill_bg_effect::skill_bg_effect> skill_bg_;
  std::shared_ptr<w_skill_bar> skill_bar_ = vp::make_node<w_skill_bar>();
  std::shared_ptr<w_character_info> info_ = vp::make_node<w_character_info>();

 protected:
  bool init_contents() override {
    if (!stage_ingame_abstract::init_contents()) return false;
    skill_bg_ = eu::skill_bg_effect::skill_bg_effect::create();
    return add_to_scene(ia::scene::scene_enum::SCENE_DECORATION_BTM, skill_bg_);
  }
  void dispose() override {
    if (skill_bg_) skill_bg_->dispose();
    skill_bg_.reset();
    rules_stage::dispose();
  }
};

class w_skill_wiring : public battle_rules_test::rules_stage_fixture {
 protected:
  std::shared_ptr<battle_rules_test::rules_stage> make_stage() override {
    vesk::logic::game::game_manager::getInstance().set_gpu_root(root_);
    return vp::make_node<w_stage>();
  }
  void SetUp() override {
    rules_stage_fixture::SetUp();
    ASSERT_TRUE(w().start());
    caster_ = put(*my().pet_list(), 1, 3, -1, 300);
    target_ = put(*enemy().monster_list(), 2, 0, -1, 700);
    vesk::test::start_clocks();
  }
  void TearDown() override {
    caster_.reset();
    target_.reset();
    rules_stage_fixture::TearDown();
  }

  w_stage& w() { return static_cast<w_stage&>(*stage_); }
  void frame() { vesk::test::frame(root_.get(), FRAME_MS); }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) frame();
  }
  // Through the manager, as a unit's skill use launches it.
  bool launch(int in_skill, int in_layer_type) {
    auto values = std::make_shared<const ::vesk::obj::unit::skill_record::skill_effect_data>(
        HIT_ROW, -1, 1, 1, -1, nullptr, DAMAGE, false, 0, 0, false);
    return skill_objs::skill_obj_manager::getInstance().make_skill(in_skill, caster_, {target_}, false,
                                                                   std::move(values), 0, in_layer_type);
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> shown(const vp::display_object_container& in_c) {
    std::vector<std::shared_ptr<T>> out;
    for (int i = 0; i < in_c.num_children(); ++i)
      if (auto e = std::dynamic_pointer_cast<T>(in_c.get_child_at(i)); e && e->visible()) out.push_back(e);
    return out;
  }
  vp::display_object_container& unit_effects() { return *stage_->character_scene()->character_layer()->effect_scene(); }

  std::shared_ptr<rules_unit> caster_, target_;
};

TEST_F(w_skill_wiring, a_launched_skill_runs_on_the_stage_clock_hits_shows_its_number_and_completes) {
  // Layer type 0 draws on the stage's effect scene, any other among the units.
  for (int layer_type : {0, 1}) {
    SCOPED_TRACE(layer_type);
    auto& layer = layer_type == 0 ? *stage_->effect_scene() : unit_effects();
    const double hp = target_->hp();
    ASSERT_TRUE(launch(SPEAR_RAIN, layer_type));
    auto* list = stage_->skill_obj();
    ASSERT_EQ(list->obj_vec().size(), 1u);
    auto rain = std::dynamic_pointer_cast<skill_objs::item::type_one_sprite::skill_obj_spear_rain>(list->obj_vec()[0]);
    ASSERT_TRUE(rain);
    ASSERT_FALSE(rain->spear_vec().empty());
    EXPECT_EQ(rain->spear_vec()[0]->parent(), &layer);
    // The spears fall with the display root's frames: the hit comes once they have
    // landed, its number from the effect group on the effect scene.
    int hit_frame = -1;
    for (int i = 0; i < 120 && hit_frame < 0; ++i) {
      frame();
      if (target_->hp() < hp) hit_frame = i;
    }
    ASSERT_GE(hit_frame, 0) << "never hit";
    EXPECT_DOUBLE_EQ(target_->hp(), hp - DAMAGE);
    auto numbers = shown<eu::damage_effect::damage_string_effect>(*stage_->effect_scene());
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text()->text(), "10");
    while (rain->spear_vec().size() < 10) frame();
    if (layer_type == 0) {
      std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
      EXPECT_TRUE(vp::capture_png(*root_, std::string(VESK_BINARY_DIR "/screens/w_skill_wiring.png")));
    }
    for (int i = 0; i < 900 && !list->obj_vec().empty(); ++i) frame();
    EXPECT_TRUE(list->obj_vec().empty()) << "completed and left the list";
    EXPECT_TRUE(rain->is_disposed());
    EXPECT_EQ(layer.num_children(), layer_type == 0 ? 1 : 0) << "the spears left; the number stays pooled";
    frames(10);
    EXPECT_DOUBLE_EQ(target_->hp(), hp - DAMAGE) << "one hit";
    frames(120);  // the number's motion ends
  }
}

TEST_F(w_skill_wiring, hub_effects_reach_the_layer_their_event_names) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto& effects = *stage_->effect_scene();
  auto own = vp::make_node<vp::display_object_container>();
  struct row {
    int type;
    std::shared_ptr<vp::display_object_container> obj;
    int layer_type;
    vp::display_object_container* expected;
  };
  const row rows[] = {
      {0, nullptr, 0, &effects},
      {0, nullptr, 1, &unit_effects()},
      {0, own, 1, own.get()},  // a given container wins over the layer type
  };
  for (const auto& r : rows) {
    const int before = r.expected->num_children();
    // Sent after its delay: nothing before the frame that passes it.
    ASSERT_TRUE(bm.make_effect(r.type, r.obj, r.layer_type, 100, 200, 0, 0, 0, 0, 30));
    EXPECT_EQ(r.expected->num_children(), before);
    frames(3);
    EXPECT_EQ(r.expected->num_children(), before + 1) << r.layer_type;
  }
  const int effects_before = effects.num_children();
  EXPECT_FALSE(bm.make_effect(-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0));
  // A container gone during the delay draws nothing, on no layer.
  auto gone = vp::make_node<vp::display_object_container>();
  ASSERT_TRUE(bm.make_effect(0, gone, 0, 100, 200, 0, 0, 0, 0, 30));
  gone.reset();
  frames(3);
  EXPECT_EQ(effects.num_children(), effects_before);
  // Level-up: only a portrait on the bar draws effect 202, beside it.
  w().info_->portrait_->set_position(400, 700);
  ASSERT_TRUE(bm.make_level_up_effect(1, 4));
  ASSERT_TRUE(bm.make_level_up_effect(1, -1));
  EXPECT_EQ(effects.num_children(), effects_before);
  ASSERT_TRUE(bm.make_level_up_effect(1, 3));
  ASSERT_EQ(effects.num_children(), effects_before + 1);
  const auto level_up = effects.get_child_at(effects.num_children() - 1);
  EXPECT_EQ(stage_->effect()->skeleton()->active_count(), 1u);
  EXPECT_FLOAT_EQ(level_up->x(), 410);
  EXPECT_FLOAT_EQ(level_up->y(), 690);
  // Buff numbers go to the effect scene as well.
  ASSERT_TRUE(bm.make_buff_string(300, 300, 5, 0xFFFF00, 45));
  EXPECT_EQ(effects.num_children(), effects_before + 2);
}

TEST_F(w_skill_wiring, skill_background_skill_bar_and_bubble_events_reach_their_parts) {
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  auto& bg = *w().skill_bg_;
  EXPECT_EQ(bg.parent(), stage_->scene()->get_child_at(ia::scene::scene_enum::SCENE_DECORATION_BTM).get());
  ASSERT_TRUE(bm.skill_bg_effect_alpha_ani(0x0000FF, 0.3, 1, 0.3));
  EXPECT_TRUE(bg.flash()->visible());
  ASSERT_TRUE(bm.skill_bg_effect_make("skeleton/skill/bg", "bg", 100, 50));
  ASSERT_EQ(bg.item_vec().size(), 1u);
  EXPECT_FLOAT_EQ(bg.item_vec()[0]->x(), 100);
  // A record of another type sent by the same name draws nothing.
  vesk::logic::game::game_manager::getInstance().dispatch_event(
      vesk::logic::battle::battle_manager::EVENT_SKILL_BG_EFFECT_MAKE,
      nlohmann::json{{"filename", "skeleton/skill/bg"}, {"armature_name", "bg"}});
  EXPECT_EQ(bg.item_vec().size(), 1u);

  // The skill bar refreshes for the heroine only, with the brain's battle mode.
  auto& skills = vesk::contents::skill::logic::skill_manager::getInstance();
  stage_->brain()->battle_mode_ = false;
  skills.dispatch_refresh_ingame(0, 0);
  skills.dispatch_refresh_ingame(1, 2);
  stage_->brain()->battle_mode_ = true;
  skills.dispatch_refresh_ingame(0, 0);
  EXPECT_EQ(w().skill_bar_->refreshes_, (std::vector<bool>{false, true}));

  // Bubbles: team 1 is the player side, any other the enemy side.
  for (const auto& u : {caster_, target_}) ASSERT_TRUE(u->ui() && u->ui()->init_bubble_msg(0, -100));
  auto bubble = [](const std::shared_ptr<rules_unit>& in_u) { return in_u->ui()->bubble_msg()->visible(); };
  vesk::logic::game::game_etc_manager::getInstance().bubble_show(2, -1, -1, -1);
  EXPECT_FALSE(bubble(caster_));
  EXPECT_TRUE(bubble(target_));
  vesk::logic::game::game_etc_manager::getInstance().bubble_show(2, 1, 1, 3);
  EXPECT_TRUE(bubble(caster_));
}

TEST_F(w_skill_wiring, reset_or_disposal_drops_live_skills_without_their_hits_and_nothing_is_touched_later) {
  const double hp = target_->hp();
  auto falling = [this] {
    const auto& objs = stage_->skill_obj()->obj_vec();
    return !objs.empty() && !objs.back()->did_do_effect();
  };
  // A reset (a failed run) throws the falling spears away before they land.
  ASSERT_TRUE(launch(SPEAR_RAIN, 0));
  frame();
  ASSERT_TRUE(falling());
  ASSERT_TRUE(stage_->controller()->reset_skill_obj());
  EXPECT_TRUE(stage_->skill_obj()->obj_vec().empty());
  EXPECT_EQ(stage_->effect_scene()->num_children(), 0);
  frames(300);
  EXPECT_DOUBLE_EQ(target_->hp(), hp);

  // Leaving mid-skill: objects on both layers, an effect on its delay, a number
  // showing, a flash running.
  auto& bm = vesk::logic::battle::battle_manager::getInstance();
  ASSERT_TRUE(launch(SPEAR_RAIN, 0));
  ASSERT_TRUE(launch(SPEAR_RAIN, 1));
  ASSERT_TRUE(bm.make_effect(0, nullptr, 1, 0, 0, 0, 0, 0, 0, 100));
  ASSERT_TRUE(bm.make_effect_string(25, 0, 100, 100, -1, 1));
  ASSERT_TRUE(bm.skill_bg_effect_alpha_ani(0xFF0000, 0.3, 0.3, 0.3));
  frame();
  ASSERT_TRUE(falling());
  stage_->dispose();
  EXPECT_EQ(stage_->skill_obj(), nullptr);
  EXPECT_EQ(stage_->effect(), nullptr);
  EXPECT_EQ(stage_->controller(), nullptr);
  // Later launches and effects find no listener; the clocks run on and no hit lands.
  const double hp_left = target_->hp();
  EXPECT_TRUE(launch(SPEAR_RAIN, 0));
  EXPECT_TRUE(bm.make_effect_string(25, 0, 100, 100, -1, 1));
  EXPECT_TRUE(bm.skill_bg_effect_make("skeleton/skill/bg", "bg", 0, 0));
  frames(300);
  vp::display_object::collect_disposed();
  EXPECT_DOUBLE_EQ(target_->hp(), hp_left);
}

TEST_F(w_skill_wiring, the_skill_probability_service_answers_with_the_casters_abilities) {
  auto* abilities = caster_->ability_data();
  ASSERT_TRUE(abilities->refresh_ability(vesk::logic::ability::ability_stat_data(124, 0.2, 1, -1, -1)));
  auto& service = vesk::logic::services::skill_objs();
  EXPECT_DOUBLE_EQ(service.get_prob(41, abilities, 0.5), 0.5) << "nothing installed: the default";
  vesk::service_installer::install();
  EXPECT_DOUBLE_EQ(vesk::logic::services::skill_objs().get_prob(41, abilities, 0.5), 0.7);
  EXPECT_DOUBLE_EQ(vesk::logic::services::skill_objs().get_prob(40, abilities, 0.5), 0.5);
}

}  // namespace
