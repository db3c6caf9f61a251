// The stage's effect group: routing by display kind and its refusals, pooling by base
// type (shared across ids), placement in the container, the sprite scale rules, the
// lingering effect, mirrored skeletal effects, double disposal; and the skill
// background's colour wash and overlays.
#include "obj/effect/ui/effect_group.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "obj/bullet_fixture.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"
#include "obj/effect/ui/bubble_msg_effect.h"
#include "obj/effect/ui/effect_abstract.h"
#include "obj/effect/ui/particle_effect/particle_effect.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect.h"
#include "obj/effect/ui/skeleton_effect/skeleton_effect_group.h"
#include "obj/effect/ui/skill_bg_effect/img_alpha_ani.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect_data.h"
#include "obj/effect/ui/sprite_effect/sprite_effect.h"
#include "obj/effect/ui/sprite_effect/sprite_effect_group.h"
#include "obj/unit/ui/ui_scene.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/movie_clip.h"
#include "platform/display/quad.h"
#include "ui/gpu/decoration.h"
#include "ui/gpu/particle_obj.h"

using namespace bullet_test;
namespace eu = vesk::obj::effect::ui;
using vesk::platform::display_object_container;
using vesk::platform::make_node;

namespace {

// Fixture for the stage's effects: each test gets an empty container and a fresh group, so the
// pool counters start at zero. Requests go through group_->make, which passes sprite and skeletal
// effects to the sub-groups sprite() and skeleton(), and their counters tell a reused object from
// a new one. The tests then move the clock by hand. An effect that completes is hidden and counted
// in the pool, but remains a child of its container.
class effect_group_test : public bullet_fixture {
 protected:
  void SetUp() override {
    bullet_fixture::SetUp();
    // HEIGHT is a global, so it is set for each test before the group is built; no test depends on
    // the value left by an earlier one.
    vesk::logic::enums::HEIGHT = 768;
    scene_ = make_node<display_object_container>();
    group_ = std::make_unique<eu::effect_group>();
  }
  void TearDown() override {
    // The group goes while the container holding its effects still exists, and both go before the
    // base fixture is torn down.
    group_.reset();
    scene_.reset();
    // Game speed and the effects option live in a singleton that outlasts the test. Restoring them
    // here also covers a test that stops early on a failed ASSERT.
    vesk::logic::game::save_data::getInstance().game_speed_set(vesk::logic::game::game_enum::GAME_SPEED_TYPE_1X);
    vesk::logic::game::save_data::getInstance().set_use_game_effect(true);
    bullet_fixture::TearDown();
  }
  // Finds the effect just made, which is added on top, and gives null when that child is of
  // another type. It needs at least one child, and it misses a pooled effect that kept a lower
  // place in the same container.
  template <class T>
  std::shared_ptr<T> last_child(const display_object_container& in_c) const {
    return std::dynamic_pointer_cast<T>(in_c.get_child_at(in_c.num_children() - 1));
  }
  std::shared_ptr<display_object_container> scene_;
  std::unique_ptr<eu::effect_group> group_;
};

}  // namespace

TEST_F(effect_group_test, refusals) {
  EXPECT_FALSE(group_->make(11, scene_, 0, 0, 0, 0, 0, 0)) << "no effect 11";
  EXPECT_FALSE(group_->make(0, nullptr, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(group_->make(-1, scene_, 0, 0, 0, 0, 0, 0));
  // With the option off even valid requests are refused: 0 and 1 are sprite effects and 15 is a
  // skeletal one.
  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  for (int id : {0, 1, 15, 101}) EXPECT_FALSE(group_->make(id, scene_, 0, 0, 0, 0, 0, 0)) << id;
  // Counted before the damage text is requested, so it covers the refused requests alone: a
  // refusal must leave no half-built child behind.
  EXPECT_EQ(scene_->num_children(), 0);
  EXPECT_TRUE(group_->make_damage_string(scene_, 100, 100, 25, 0, -1, 1)) << "texts follow their own option";
  EXPECT_FALSE(group_->make_damage_string(nullptr, 100, 100, 25, 0, -1, 1));
  EXPECT_FALSE(group_->make_buff_string(nullptr, 0, 0, 5, 0xFFFF00, 45));
}

TEST_F(effect_group_test, bombs_of_two_ids_share_their_pooled_effect_and_keep_their_place) {
  auto other = make_node<display_object_container>();
  // The numbers after the container start with x, y and the scale offset. An offset of 0 means
  // that none is given, so the effect keeps its own scale of 3 instead of shrinking to 0.
  ASSERT_TRUE(group_->make(0, scene_, 100, 200, 0, 0, 0, 0));
  auto first = last_child<eu::sprite_effect::sprite_effect>(*scene_);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->visible());
  EXPECT_FLOAT_EQ(first->mc()->scale_x(), 3) << "effect 0: scale 3";
  // Takes index 1 above the bomb. Finding the bomb at index 0 later shows that reuse in the same
  // container does not lift it to the top.
  scene_->add_child(vesk::platform::quad::create(5, 5));  // something drawn over it meanwhile
  steps(0.05);
  EXPECT_FALSE(first->visible()) << "the one-picture clip ended";
  EXPECT_EQ(group_->sprite()->pool_size(), 1u);
  EXPECT_EQ(group_->sprite()->active_count(), 0u);

  // Id 20 is not id 0, yet both have the same base type, and that is what the pool goes by.
  ASSERT_TRUE(group_->make(20, scene_, 300, 200, 1.5, 0, 0, 0));
  EXPECT_EQ(group_->sprite()->made_count(), 1u) << "the pooled bomb again";
  EXPECT_EQ(scene_->get_child_index(first.get()), 0) << "same container: same place";
  EXPECT_FLOAT_EQ(first->mc()->scale_x(), 4.5f) << "scale 3 x offset 1.5";
  // Returns the bomb to the pool again; while it was still active the next request would have to
  // build a second object.
  steps(0.05);
  ASSERT_TRUE(group_->make(0, other, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(first->parent(), other.get()) << "moved to the new container, on top";
  EXPECT_EQ(group_->sprite()->made_count(), 1u);
}

TEST_F(effect_group_test, pooled_effects_come_back_earliest_first_and_once_each) {
  auto* sprites = group_->sprite();
  // All three are requested before time moves, so none can be reused and three objects exist at
  // once.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(group_->make(0, scene_, 10.0 * i, 0, 0, 0, 0, 0));
  std::vector<std::shared_ptr<eu::effect_abstract>> made;
  // Children lie in the order they were added, so made[0] is the first effect made.
  for (int i = 0; i < 3; ++i) made.push_back(std::dynamic_pointer_cast<eu::effect_abstract>(scene_->get_child_at(i)));
  EXPECT_EQ(sprites->active_count(), 3u);
  steps(0.05);
  ASSERT_EQ(sprites->pool_size(), 3u);
  EXPECT_EQ(sprites->active_count(), 0u);
  // A stray second completion must not pool the effect twice (it would be handed out to
  // two requests at once).
  made[0]->dispatch_event_with(eu::effect_abstract::EVENT_COMPLETE);
  EXPECT_EQ(sprites->pool_size(), 3u);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(group_->make(0, scene_, 0, 0, 0, 0, 0, 0));
  // Had the stray completion pooled made[0] again, four entries would have met the four requests,
  // the made count would have stayed at 3 and one object would have served two of them.
  EXPECT_EQ(sprites->made_count(), 4u) << "three from the pool, one new";
  EXPECT_EQ(sprites->pool_size(), 0u);
  EXPECT_EQ(sprites->active_count(), 4u);
  for (const auto& e : made) EXPECT_TRUE(e->visible());
}

TEST_F(effect_group_test, the_death_effect_fits_the_parents_width_under_its_cap) {
  // Built 32 wide without art: scale = width / 32, doubled below 1, capped at 6.
  struct row {
    double parent_width, scale;
  };
  // Traced: 16 / 32 = 0.5 is below 1 and doubles to 1.0; 96 / 32 = 3 is kept; 288 / 32 = 9 is cut
  // to 6.
  for (const row r : {row{16, 1.0}, row{96, 3.0}, row{288, 6.0}}) {
    ASSERT_TRUE(group_->make(1, scene_, 0, 0, 0, 0, 0, r.parent_width));
    auto e = last_child<eu::sprite_effect::sprite_effect>(*scene_);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->mc()->scale_x(), static_cast<float>(r.scale)) << r.parent_width;
    // Lets the clip end, so that the next row takes the same object from the pool and has to
    // replace the scale left by the previous row.
    steps(0.1);
    EXPECT_EQ(scene_->num_children(), 1) << "the one effect, pooled and taken again";
  }
}

TEST_F(effect_group_test, a_particle_effect_is_sized_for_its_parent_under_its_cap) {
  namespace pi = vesk::obj::effect::logic::info::particle;
  auto stage = vesk::platform::display_stage::create(1360, 768);
  stage->add_child(scene_);  // particles load once on the display tree
  // Without art the definition's start and end sizes are both 6.
  struct row {
    double max_scale, parent_width, scale_offset, info_scale_offset, size;
  };
  // The size is the parent's width times the request's offset, or the info's when the request
  // gives 0. Row 1: 100 x 1 is cut to 6 x 1.5 = 9. Row 2: 100 x 0.2 = 20, the info's 4 being
  // ignored. Row 3: 100 x 0.5 = 50. With no width, or with no offset at all, the definition's 6
  // stands. A cap of -1 means no cap.
  for (const row r : {row{1.5, 100, 1, 0, 9}, row{-1, 100, 0.2, 4, 20}, row{-1, 100, 0, 0.5, 50}, row{-1, 0, 1, 1, 6},
                      row{3, 40, 0, 0, 6}}) {
    SCOPED_TRACE(r.parent_width);
    const pi::effect_base_info_particle base(900, "particle/none/", "none", -1, 0, 0, -1, r.max_scale);
    const pi::effect_info_particle info(900, 900, true, 0x00FF00, r.info_scale_offset);
    auto parent = make_node<display_object_container>();
    // The parent's width comes from this child alone; for the zero row the parent has no picture
    // to measure.
    if (r.parent_width > 0) parent->add_child(vesk::platform::quad::create(r.parent_width, 10, 0));
    scene_->add_child(parent);
    auto e = eu::particle_effect::particle_effect::create(900, base);
    parent->add_child(e);
    ASSERT_TRUE(e->set_info(parent.get(), &info, r.scale_offset));
    e->show(0);
    // Loading takes some frames. The limit of ten makes a load that never finishes fail the ASSERT
    // below instead of hanging the test.
    for (int i = 0; i < 10 && !e->particle_obj()->is_loaded(); ++i) step();
    ASSERT_TRUE(e->particle_obj()->is_loaded());
    EXPECT_DOUBLE_EQ(e->start_size(), r.size);
    EXPECT_DOUBLE_EQ(e->end_size(), r.size);
    EXPECT_DOUBLE_EQ(e->particle_obj()->start_size(), r.size);
    // The info holds plain RGB 0x00FF00, while the particle object holds the colour with a full
    // alpha byte in front.
    EXPECT_EQ(e->particle_obj()->start_color(), 0xFF00FF00u) << "the info's colour";
    EXPECT_TRUE(e->visible());
    e->hide();
    EXPECT_FALSE(e->particle_obj()->is_playing());
    e->dispose();
    e->dispose();  // a second disposal finds nothing left
  }
  // The stage is local to this test, so the shared container is taken off it before it goes and is
  // left for TearDown to release.
  stage->remove_child(scene_.get());
}

TEST_F(effect_group_test, effect_2_lingers_a_third_of_a_second_over_the_game_speed) {
  // The wait is 300 ms at 1X and 300 / 2.5 = 120 ms at 3X: the divisor for that setting is 2.5,
  // not 3.
  for (auto [speed, ms] : {std::pair{vesk::logic::game::game_enum::GAME_SPEED_TYPE_1X, 300.0},
                           std::pair{vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X, 120.0}}) {
    vesk::logic::game::save_data::getInstance().game_speed_set(speed);
    ASSERT_TRUE(group_->make(2, scene_, 0, 0, 0, 0, 0, 0));
    auto e = last_child<eu::sprite_effect::sprite_effect>(*scene_);
    step(0.5);  // the clip's last frame
    // Timing starts once the clip has reached its end, so only the lingering is measured. The loop
    // moves 1 ms at a time to stay within the 1.5 ms tolerance, and its 1000 ms limit ends the
    // wait if the effect never hides.
    const double end = clock_->now_ms();
    while (e->visible() && clock_->now_ms() - end < 1000) run(1);
    EXPECT_NEAR(clock_->now_ms() - end, ms, 1.5) << speed;
  }
}

TEST_F(effect_group_test, a_skeletal_effect_is_mirrored_for_the_other_facing) {
  // Effect 15: drawn facing right (2), offsets (-110, -115), inverse (90, -115).
  ASSERT_TRUE(group_->make(15, scene_, 500, 400, 0, 1, 0, 0));
  auto left = last_child<eu::skeleton_effect::skeleton_effect>(*scene_);
  ASSERT_TRUE(left);
  EXPECT_FLOAT_EQ(left->x(), 590);
  EXPECT_FLOAT_EQ(left->y(), 285);
  EXPECT_FLOAT_EQ(left->deco()->scale_x(), -1);
  // Requested while the first is still active, so a second object is built; this is why the pool
  // holds two at the end.
  ASSERT_TRUE(group_->make(15, scene_, 500, 400, 0, 2, 0, 0));
  auto right = last_child<eu::skeleton_effect::skeleton_effect>(*scene_);
  EXPECT_FLOAT_EQ(right->x(), 390);
  EXPECT_FLOAT_EQ(right->deco()->scale_x(), 1);
  // Placeholder armature: plays 1 s, then completes into the pool.
  EXPECT_FALSE(left->visible()) << "hidden until its file has loaded";
  for (int i = 0; i < 10; ++i) step();
  EXPECT_TRUE(left->visible());
  for (int i = 0; i < 70; ++i) step();
  EXPECT_FALSE(left->visible());
  EXPECT_EQ(group_->skeleton()->pool_size(), 2u);
}

TEST_F(effect_group_test, a_container_disposed_under_its_effects_then_the_group_is_harmless) {
  ASSERT_TRUE(group_->make(0, scene_, 0, 0, 0, 0, 0.5, 0));
  ASSERT_TRUE(group_->make(15, scene_, 0, 0, 0, 2, 0, 0));
  auto bomb = std::dynamic_pointer_cast<eu::effect_abstract>(scene_->get_child_at(0));
  ASSERT_TRUE(bomb);
  // Disposing the container disposes the effects in it. The pointer held above keeps the bomb
  // readable, and a base type of -1 marks it as disposed.
  scene_->dispose();
  EXPECT_EQ(bomb->base_type(), -1);
  // Time runs on well past the length of both effects, so any timer or animation still pending
  // would now act on a disposed object.
  run(1000, 10);
  for (int i = 0; i < 80; ++i) step();
  EXPECT_EQ(group_->sprite()->active_count(), 1u) << "never completed: still held until the group goes";
  group_->dispose();
  group_->dispose();
  // A disposed group refuses even a request with a valid id and a new container.
  EXPECT_FALSE(group_->make(0, make_node<display_object_container>(), 0, 0, 0, 0, 0, 0));
}

TEST_F(effect_group_test, the_skill_background_washes_rises_holds_and_fades_in_real_time) {
  auto bg = eu::skill_bg_effect::skill_bg_effect::create();
  const auto& flash = bg->flash();
  EXPECT_FALSE(flash->visible());
  // Moves in steps of 10 ms. The 1e-9 margin keeps rounding in the running sum from adding one
  // step too many.
  auto advance = [this](double in_s) {
    for (double t = 0; t < in_s - 1e-9; t += 0.01) step(0.01);
  };
  // The numbers are the rise, the hold and the fade in seconds: full at 0.3 s, and still full at
  // 1.3 s, where the fade would begin.
  ASSERT_TRUE(bg->alpha_ani(0x0000FF, 0.3, 1, 0.3));  // the kenji wash at speed 1
  advance(0.3);
  EXPECT_NEAR(flash->alpha(), 1, 1e-3);
  advance(1.0);
  EXPECT_NEAR(flash->alpha(), 1, 1e-3) << "held";
  EXPECT_EQ(flash->img()->color(), 0x0000FFu);
  // A red request during the hold: back to 0 at once, rising red.
  ASSERT_TRUE(bg->alpha_ani(0xFF0000, 0.2, 0.2, 0.2));
  EXPECT_NEAR(flash->alpha(), 0, 1e-6);
  EXPECT_EQ(flash->img()->color(), 0xFF0000u);
  // Covers the whole red wash, 0.2 + 0.2 + 0.2 s. The wash is hidden only once the fade has
  // finished, hence the short extra advance before visibility is checked.
  advance(0.6);
  EXPECT_NEAR(flash->alpha(), 0, 1e-3);
  advance(0.02);
  EXPECT_FALSE(flash->visible());
  EXPECT_FALSE(bg->touchable());

  // Overlays: made at their position, removed once; a missing position makes nothing.
  EXPECT_FALSE(bg->make("skeleton/skill/x", "x", nullptr));
  const eu::skill_bg_effect::skill_bg_effect::position pos{10, 20};
  ASSERT_TRUE(bg->make("skeleton/skill/x", "x", &pos));
  // Holding the item keeps the pointer valid after its removal, so the second remove_item is
  // refused because the item is no longer listed.
  auto item = bg->item_vec().at(0);
  EXPECT_FLOAT_EQ(item->x(), 10);
  EXPECT_TRUE(bg->remove_item(item));
  EXPECT_FALSE(bg->remove_item(item));
  // This overlay is not removed by hand: it has to leave the list by itself when its animation
  // ends.
  ASSERT_TRUE(bg->make("skeleton/skill/x", "x", &pos));
  for (int i = 0; i < 80; ++i) step();
  EXPECT_TRUE(bg->item_vec().empty()) << "the placeholder overlay ended and left";
  bg->dispose();
}

TEST_F(effect_group_test, picture_of_effects) {
  auto field = make_node<display_object_container>();
  // Added first so that it lies behind the effects as the background of the picture.
  field->add_child(vesk::platform::quad::create(1360, 768, 0x203040));
  field->add_child(scene_);
  // The offsets run from 0.2 to 1.0, giving bombs from scale 0.6 up to the full 3, spaced 200
  // apart.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(group_->make(0, scene_, 200 + 200 * i, 300, 0.2 * (i + 1), 0, 0, 0));
  ASSERT_TRUE(group_->make(4, scene_, 400, 500, 0, 0, 0, 0));
  ASSERT_TRUE(group_->make(15, scene_, 900, 550, 0, 1, 0, 0));
  ASSERT_TRUE(group_->make_damage_string(scene_, 700, 600, 1234, 0, -1, 1));
  for (int i = 0; i < 3; ++i) run(1);
  step(0.1);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  // Checks only that the picture could be written; what it shows is for a person to look at.
  EXPECT_TRUE(vesk::platform::capture_png(*field, std::string(VESK_BINARY_DIR "/screens/effects.png")));
}

TEST_F(effect_group_test, the_bubble_shows_before_its_file_is_in_plays_and_hides_itself) {
  auto u = loose(2, 5, 2, {}, 500);
  ASSERT_TRUE(u->ui());
  EXPECT_FALSE(u->show_bubble_msg(2)) << "not made yet";
  // Half the width to the left centres the bubble on the unit, and the y offset lifts it by its
  // own height plus 65.
  ASSERT_TRUE(u->ui()->init_bubble_msg(-eu::bubble_msg_effect::WIDTH / 2, -(60 + eu::bubble_msg_effect::HEIGHT + 5)));
  const auto bubble = std::dynamic_pointer_cast<eu::bubble_msg_effect>(u->ui()->bubble_msg());
  ASSERT_TRUE(bubble) << "the effects draw the bubble";
  EXPECT_FALSE(bubble->visible());
  EXPECT_TRUE(u->show_bubble_msg(2));
  EXPECT_TRUE(bubble->visible()) << "visible at once, playing once its file is in";
  // The animation is only reserved here, because it cannot start until the file has loaded.
  EXPECT_EQ(bubble->deco()->reserved_ani(), "normal");
  for (int i = 0; i < 80; ++i) step();
  EXPECT_FALSE(bubble->visible()) << "hid itself when the animation ended";
  // Hiding itself does not use the bubble up: it can be shown again without another init.
  EXPECT_TRUE(bubble->show(0));
  EXPECT_TRUE(bubble->visible());
}
