// The layer stack, the tap layer and the character layer.
#include "stages/ingame_abstract/scene/scene.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/touch_scene.h"
#include "stages/ingame_abstract/scenery_fixture.h"
#include "support/unit_fixture.h"

namespace scenery_test {
namespace {

using namespace vesk::stages::ingame_abstract;
namespace se = scene::scene_enum;

// Covers the three parts that order and darken the battle picture and take its taps. The scene is
// a stack of fifteen layers addressed by id, the touch scene turns pointer input into tap events
// on the game hub, and the character layer holds the fighters with a dark picture beneath them.
// The tests mostly work from outside, sending pointer input to the stage, dark requests through
// the game managers and sort requests through the battle manager, and then read events, alpha or
// child order. Time moves only when a test pumps it.
TEST_F(ingame_scene_fixture, scene_stack_refuses_layers_from_fifteen_up) {
  auto s = scene::scene::create();
  ASSERT_EQ(s->num_children(), 15);
  auto item = vesk::platform::sprite::create();
  EXPECT_FALSE(s->add_child(se::SCENE_MAX, item));
  // As an unsigned number -1 becomes the largest value there is, so the same upper limit refuses
  // it.
  EXPECT_FALSE(s->add_child(static_cast<unsigned>(-1), item));
  EXPECT_EQ(s->get_scene(15), nullptr);
  ASSERT_NE(s->get_scene(se::SCENE_DECORATION_TOP), nullptr);
  EXPECT_EQ(s->get_scene(se::SCENE_DECORATION_TOP)->num_children(), 0);
  // Layers draw in id order: a layer's child is drawn over every lower layer.
  EXPECT_TRUE(s->add_child(se::SCENE_CHARACTER, item));
  EXPECT_EQ(s->get_child_index(s->get_scene(se::SCENE_CHARACTER).get()), 7);
  EXPECT_EQ(item->parent(), s->get_scene(se::SCENE_CHARACTER).get());
  // Refused for the id alone: the item still sits in the character layer, and the next call
  // removes it from there.
  EXPECT_FALSE(s->remove_child(15, item.get()));
  EXPECT_TRUE(s->remove_child(se::SCENE_CHARACTER, item.get()));
  EXPECT_EQ(item->parent(), nullptr);
  // Disposing the stack disposes what a stage left in a layer.
  auto left = vesk::platform::sprite::create();
  s->add_child(se::SCENE_UI, left);
  s->dispose();
  EXPECT_TRUE(left->is_disposed());
}

class ingame_touch : public ingame_scene_fixture {
 protected:
  void SetUp() override {
    ingame_scene_fixture::SetUp();
    touch_ = scene::touch_scene::create();
    stage_->add_child(touch_);
    auto& hub = vesk::logic::game::game_manager::getInstance();
    handles_.push_back(vesk::platform::listen(hub, scene::touch_scene::EVENT_TAP_START,
                                              [this](const vesk::platform::common_event&) { events_ += "S"; }));
    handles_.push_back(vesk::platform::listen(hub, scene::touch_scene::EVENT_TAP_END,
                                              [this](const vesk::platform::common_event&) { events_ += "E"; }));
    // Taps are spaced from time 0 at first, so the clock is moved a full second on to let the
    // first tap of a test through.
    pump(1000);
  }
  // No time passes between press and release, so only the pumps between taps decide the spacing.
  void tap() {
    stage_->on_pointer_down(0, 600, 400);
    stage_->on_pointer_up(0, 600, 400);
  }
  std::shared_ptr<scene::touch_scene> touch_;
  std::string events_;
  std::vector<vesk::platform::listener_handle> handles_;
};

TEST_F(ingame_touch, taps_closer_than_a_tenth_of_a_second_are_dropped_but_still_released) {
  tap();
  pump(50);
  tap();
  pump(50);
  // Exactly 0.1 s after the accepted one: accepted.
  tap();
  // The tap at 0 ms gives SE, the one at 50 ms is too early and gives only E, and the one at 100
  // ms gives SE. The dropped tap does not restart the gap, or the third would be only 50 ms after
  // it.
  EXPECT_EQ(events_, "SEESE");
}

TEST_F(ingame_touch, reset_and_disabled_battle) {
  tap();
  touch_->reset();
  // The gap is measured from 0 again: the first tap of a fight is accepted at once.
  tap();
  // One E more than the SE of each tap: it falls between them, where reset() runs.
  EXPECT_EQ(events_, "SEESE");
  events_.clear();
  // Well past the tenth of a second, so the next tap can only be refused because the battle is
  // disabled.
  pump(200);
  vesk::logic::battle::battle_manager::getInstance().set_is_battle_enabled(false);
  // Cleared again after the switch, so that only events of the tap itself are compared.
  events_.clear();
  const double last = touch_->last_touch_time();
  tap();
  EXPECT_EQ(events_, "E");
  // A refused press must not count as the last accepted one.
  EXPECT_DOUBLE_EQ(touch_->last_touch_time(), last);
  vesk::logic::battle::battle_manager::getInstance().set_is_battle_enabled(true);
  touch_->dispose();
  EXPECT_EQ(touch_->img_touch(), nullptr);
}

class ingame_layers : public ingame_scene_fixture {
 protected:
  void SetUp() override {
    ingame_scene_fixture::SetUp();
    layer_ = character::character_layer::create();
    stage_->add_child(layer_);
  }
  static void dark(bool in_visible, bool in_force) {
    vesk::logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(in_visible, in_force);
  }
  std::shared_ptr<battle_units_test::fixture_unit> fighter(int in_type, double in_y) {
    // Team and index are 1 for all of them, monsters included, so type and y alone tell the
    // fighters apart when they are sorted.
    auto u =
        vesk::platform::make_node<battle_units_test::fixture_unit>(in_type, ++id_, 1, 1, battle_units_test::sheet{});
    u->set_y(static_cast<float>(in_y));
    layer_->layer_ground()->add_child(u);
    return u;
  }
  std::shared_ptr<character::character_layer> layer_;
  int id_ = 0;
};

TEST_F(ingame_layers, overlapping_casts_keep_the_scenery_dark_until_the_last_ends) {
  const auto& img = layer_->img_dark();
  // Child 0, so the dark picture is drawn beneath the fighters.
  ASSERT_EQ(layer_->get_child_index(img.get()), 0);
  dark(true, false);
  dark(true, false);
  pump(400);
  EXPECT_TRUE(img->visible());
  EXPECT_FLOAT_EQ(img->alpha(), 0.7f);
  dark(false, false);
  // Longer than the whole fade of one second. The picture is still dark afterwards, so the first
  // hide only lowered the count from 2 to 1.
  pump(1200);
  EXPECT_EQ(layer_->show_dark_call_count(), 1);
  EXPECT_FLOAT_EQ(img->alpha(), 0.7f);
  dark(false, false);
  // About half of the fade, so the alpha has to lie strictly between 0 and 0.7.
  pump(500);
  EXPECT_TRUE(img->visible());
  EXPECT_GT(img->alpha(), 0.f);
  EXPECT_LT(img->alpha(), 0.7f);
  // A show while fading out brings it back.
  dark(true, false);
  pump(400);
  EXPECT_FLOAT_EQ(img->alpha(), 0.7f);
  // A forced hide clears the count at once; a later unforced hide changes nothing.
  dark(true, false);
  dark(true, false);
  dark(false, true);
  // Three shows were open at this point, one from the return and two just added; the forced hide
  // drops them together.
  EXPECT_EQ(layer_->show_dark_call_count(), 0);
  pump(1100);
  EXPECT_FALSE(img->visible());
  dark(false, false);
  // The count stops at 0. At -1 the next show would only bring it back to 0.
  EXPECT_EQ(layer_->show_dark_call_count(), 0);
  EXPECT_FALSE(img->visible());
  // Payloads of the wrong kind are ignored.
  vesk::logic::game::game_manager::getInstance().dispatch_event("event_character_dark_layer_visible",
                                                                nlohmann::json{{"force", true}});
  vesk::logic::game::game_manager::getInstance().dispatch_event("event_character_dark_layer_visible", 3);
  EXPECT_FALSE(img->visible());
  EXPECT_TRUE(layer_->reset());
}

// The fade's duration is divided by the game speed once and runs on the unscaled clock.
TEST_F(ingame_layers, at_x2_5_the_scenery_brightens_in_0_4_s) {
  auto& settings = vesk::logic::game::save_data::getInstance();
  settings.game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X);
  // The setting named 3X stands for a speed of 2.5, and the times below are worked out from that.
  ASSERT_DOUBLE_EQ(settings.game_speed(), 2.5);
  dark(true, false);
  pump(200);
  ASSERT_FLOAT_EQ(layer_->img_dark()->alpha(), 0.7f);
  dark(false, false);
  // One second divided by 2.5 is 400 ms: still visible at 350, gone at 420. Dividing twice would
  // end the fade at 160 ms and fail the first check.
  pump(350);
  EXPECT_TRUE(layer_->img_dark()->visible());
  pump(70);
  EXPECT_FALSE(layer_->img_dark()->visible());
}

TEST_F(ingame_layers, sort_puts_the_heroine_in_front_and_monsters_behind_at_equal_y) {
  auto other = vesk::platform::sprite::create();
  layer_->layer_ground()->add_child(other);
  // 400.2, 399.8 and 400 count as the same y, as they round to 400. The type then decides: monster
  // (2) at the back, pet (1), heroine (0) in front. By the raw values the heroine would stand
  // behind the monster.
  auto monster = fighter(2, 400.2);
  auto hero = fighter(0, 399.8);
  auto pet = fighter(1, 400);
  auto back = fighter(1, 300);
  vesk::logic::battle::battle_manager::getInstance().sort_character_all(0);
  const auto& g = *layer_->layer_ground();
  EXPECT_EQ(g.get_child_index(back.get()), 0);
  EXPECT_EQ(g.get_child_index(monster.get()), 1);
  EXPECT_EQ(g.get_child_index(pet.get()), 2);
  EXPECT_EQ(g.get_child_index(hero.get()), 3);
  // What is not a fighter stays above the sorted fighters.
  EXPECT_EQ(g.get_child_index(other.get()), 4);
  // Sorting the sky leaves the ground alone.
  back->set_y(500);
  vesk::logic::battle::battle_manager::getInstance().sort_character_all(1);
  // Its y is already 500, but only the sky was sorted, so the old place remains until the sort
  // with -1, which includes the ground.
  EXPECT_EQ(g.get_child_index(back.get()), 0);
  vesk::logic::battle::battle_manager::getInstance().sort_character_all(-1);
  EXPECT_EQ(g.get_child_index(back.get()), 3);
}

}  // namespace
}  // namespace scenery_test
