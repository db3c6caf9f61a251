// Weather items in their containers, the background effect list and the fog bank.
#include <memory>

#include "logic/game/save_data.h"
#include "platform/display/image.h"
#include "scenery_fixture.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/item/fog/fog.h"
#include "stages/ingame_abstract/bg_effect/item/fog/fog_list.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_item.h"
#include "stages/ingame_abstract/bg_particle/bg_particle_list.h"
#include "ui/gpu/particle_obj.h"

namespace scenery_test {
namespace {

using namespace vesk::stages::ingame_abstract;
using vesk::platform::sprite;

// Checks when scenery is made, kept, replaced and moved. The weather list needs a type from
// refresh() before check_make_item() can put an item into a container, and a change of type
// empties the containers again. The effect list holds one item by type and disposes of it on
// replacement. Emitters and fog banks finish loading over later frames, so their geometry is read
// after pump(). Switching off the game effects option blocks both lists.
class ingame_weather : public ingame_scene_fixture {
 protected:
  // Two separate containers stand for the layers behind and in front of the units; they are on the
  // stage before an item is added.
  void SetUp() override {
    ingame_scene_fixture::SetUp();
    back_ = sprite::create();
    front_ = sprite::create();
    stage_->add_child(back_);
    stage_->add_child(front_);
  }
  bg_particle::bg_particle_list list_;
  std::shared_ptr<vesk::platform::display_object_container> back_, front_;
};

TEST_F(ingame_weather, one_item_per_container_and_none_in_front_for_smoke) {
  // Asking before a type is set is allowed and simply makes nothing.
  EXPECT_FALSE(list_.check_make_item(back_, false));  // no type yet
  ASSERT_TRUE(list_.refresh(1));
  EXPECT_TRUE(list_.check_make_item(back_, false));
  EXPECT_TRUE(list_.check_make_item(front_, true));
  EXPECT_FALSE(list_.check_make_item(back_, false));
  // A null container is refused too and leaves no entry, as the count of two below confirms.
  EXPECT_FALSE(list_.check_make_item(nullptr, false));
  EXPECT_EQ(list_.items().size(), 2u);
  // Refused types keep the weather in force.
  EXPECT_FALSE(list_.refresh(5));
  // The cast wraps -1 to the largest unsigned value, so it is refused as an unknown type.
  EXPECT_FALSE(list_.refresh(static_cast<unsigned>(-1)));
  EXPECT_FALSE(list_.refresh(1));
  EXPECT_EQ(list_.items().size(), 2u);
  // A new type clears every item at once; smoke is made only behind the units.
  EXPECT_TRUE(list_.refresh(3));
  EXPECT_TRUE(list_.items().empty());
  // The items must leave the display as well as the list, or old weather would stay on screen.
  EXPECT_EQ(back_->num_children(), 0);
  EXPECT_FALSE(list_.check_make_item(front_, true));
  EXPECT_TRUE(list_.check_make_item(back_, false));
  EXPECT_TRUE(list_.refresh(0));
  EXPECT_TRUE(list_.items().empty());
  EXPECT_FALSE(list_.check_make_item(back_, false));
}

TEST_F(ingame_weather, emitters_span_the_screen_once_loaded) {
  list_.refresh(3);
  list_.check_make_item(back_, false);
  pump(100);
  const auto& smoke = list_.items()[0];
  ASSERT_NE(smoke->particle_obj(), nullptr);
  ASSERT_TRUE(smoke->particle_obj()->is_loaded());
  // 768 + 150 = 918 puts the emitter below the bottom edge, and the variance of 1360 spreads it
  // over the width.
  EXPECT_DOUBLE_EQ(smoke->particle_obj()->emitter_y(), 768 + 150);
  EXPECT_DOUBLE_EQ(smoke->particle_obj()->emitter_x(), 0);
  EXPECT_DOUBLE_EQ(smoke->particle_obj()->emitter_x_variance(), 1360);
  EXPECT_TRUE(smoke->particle_obj()->is_playing());
  list_.refresh(4);
  ASSERT_TRUE(list_.check_make_item(back_, false));
  EXPECT_EQ(list_.items()[0]->type(), 4);
}

TEST_F(ingame_weather, nothing_is_made_or_changed_with_the_game_effects_option_off) {
  // The option goes off before refresh(), so no item from an earlier type can be in the way.
  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  list_.refresh(1);
  EXPECT_FALSE(list_.check_make_item(back_, false));
  auto effects = bg_effect::bg_effect_list_abstract::create();
  EXPECT_FALSE(effects->refresh(1));
  EXPECT_EQ(effects->item(), nullptr);
}

TEST_F(ingame_scene_fixture, background_effect_list_replaces_its_item_only_on_a_new_type) {
  auto list = bg_effect::bg_effect_list_abstract::create();
  stage_->add_child(list);
  // With no item there is nothing to update, and a negative type is refused without making one.
  EXPECT_FALSE(list->update(1));
  EXPECT_FALSE(list->refresh(-1));
  ASSERT_TRUE(list->refresh(1));
  // Held past its removal from the list, so that its disposal can be checked at the end.
  auto fog = list->item();
  ASSERT_NE(fog, nullptr);
  EXPECT_FALSE(list->refresh(1));
  EXPECT_EQ(list->item(), fog);
  EXPECT_TRUE(list->refresh(0));
  EXPECT_EQ(list->item(), nullptr);
  EXPECT_TRUE(fog->is_disposed());
}

TEST_F(ingame_scene_fixture, fog_bank_starts_at_the_left_edge_and_comes_back_from_the_right) {
  auto bank = bg_effect::item::fog::fog_list::create(1);
  stage_->add_child(bank);
  // The fog items do not exist until loading is done; until then an update reports false.
  EXPECT_FALSE(bank->update(1));
  pump(100);
  ASSERT_NE(bank->item_vec(), nullptr);
  ASSERT_EQ(bank->item_vec()->size(), 2u);
  const auto& a = (*bank->item_vec())[0];
  const auto& b = (*bank->item_vec())[1];
  EXPECT_FLOAT_EQ(a->x(), 0);
  EXPECT_FLOAT_EQ(a->y(), 768 * 0.1f);
  EXPECT_FLOAT_EQ(b->y(), 768 * 0.3f);
  // The speed ranges differ between the two items: 5 to 15 for the first, 10 to 20 for the second.
  EXPECT_GE(a->vel(), 5);
  EXPECT_LE(a->vel(), 15);
  EXPECT_GE(b->vel(), 10);
  EXPECT_LE(b->vel(), 20);
  // Right edge exactly at 0: back to between one and two screen widths.
  const float w = a->img()->width();
  // One update moves the fog left by its speed. With a width of 1000 and a speed of 10 it starts
  // at -990 and lands on -1000, where its right edge touches 0.
  a->set_x(-w + static_cast<float>(a->vel()));
  EXPECT_TRUE(bank->update(1));
  EXPECT_GE(a->x(), 1360);
  // The upper end is exclusive: two screen widths, 2720, is never reached.
  EXPECT_LT(a->x(), 2720);
  EXPECT_TRUE(bank->reset());
}

}  // namespace
}  // namespace scenery_test
