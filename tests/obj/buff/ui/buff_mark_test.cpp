// Buff marks over a unit on the placeholder armature (each animation lasts 1 s): which
// types get a mark, the ready/normal/fade cycle, pooling by type, placement with the
// top-edge rule, the shield's hit, the time slow's text and the game-effects option.
#include <gtest/gtest.h>

#include <filesystem>

#include "logic/game/save_data.h"
#include "obj/buff/ui/buff_list.h"
#include "obj/buff/ui/buff_pool.h"
#include "obj/buff/ui/item/buff_abstract.h"
#include "obj/buff/ui/item/buff_time_slow.h"
#include "obj/bullet_fixture.h"
#include "obj/unit/ui/ui_scene.h"
#include "platform/display/display_renderer.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"

using namespace bullet_test;
using vesk::obj::buff::ui::buff_list;
using vesk::obj::buff::ui::item::buff_time_slow;

namespace {

class buff_mark_test : public bullet_fixture {
 protected:
  void SetUp() override {
    bullet_fixture::SetUp();
    vesk::logic::game::save_data::getInstance().set_use_game_effect(true);
    holder_ = vesk::obj::unit::ui::ui_scene::create();  // the unit's overhead layer
    holder_->set_unit_height(UNIT_H);
    auto body = vesk::platform::quad::create(40, UNIT_H, 0x808080);
    body->set_position(-20, -UNIT_H);
    holder_->add_child(body);
    holder_->set_position(400, 500);
    marks_ = buff_list::create();
    holder_->add_child(marks_);
    disposed_ = vesk::platform::listen(*marks_, buff_list::EVENT_DISPOSE, [this](const auto&) { ++dispose_count_; });
  }
  void TearDown() override {
    disposed_.reset();
    marks_->dispose();
    bullet_fixture::TearDown();
  }
  std::string ani(int in_type) const { return marks_->get_buff(in_type)->ani_name(); }

  static constexpr float UNIT_H = 80;
  std::shared_ptr<vesk::obj::unit::ui::ui_scene> holder_;
  std::shared_ptr<buff_list> marks_;
  vesk::platform::listener_handle disposed_;
  int dispose_count_ = 0;
};

}  // namespace

TEST_F(buff_mark_test, marks_cycle_fade_and_return_to_the_pool) {
  EXPECT_FALSE(marks_->show_buff(15)) << "stun has no mark";
  EXPECT_FALSE(marks_->show_buff(30));
  EXPECT_EQ(marks_->buff_count(), 0);

  ASSERT_TRUE(marks_->show_buff(0));
  ASSERT_TRUE(marks_->show_buff(0));
  EXPECT_EQ(marks_->buff_count(), 1);
  auto poison = marks_->get_buff(0);
  steps(0.1);
  EXPECT_EQ(ani(0), "ready");
  steps(1.0);
  EXPECT_EQ(ani(0), "normal");
  steps(1.0);
  EXPECT_EQ(ani(0), "normal") << "normal repeats";

  // Shown again while fading: it stays.
  ASSERT_TRUE(marks_->hide_buff(0));
  EXPECT_EQ(ani(0), "fade out");
  ASSERT_TRUE(marks_->show_buff(0));
  steps(1.5);
  EXPECT_EQ(marks_->buff_count(), 1);
  EXPECT_EQ(dispose_count_, 0);

  ASSERT_TRUE(marks_->hide_buff(0));
  steps(1.1);
  EXPECT_EQ(marks_->buff_count(), 0) << "gone when the fade ends";
  EXPECT_EQ(dispose_count_, 1);
  EXPECT_EQ(marks_->pool().size(), 1u);
  EXPECT_FALSE(poison->visible());
  EXPECT_FALSE(marks_->hide_buff(0));
  EXPECT_FALSE(marks_->hide_buff(-1));

  // Hidden twice in a row: the second finds the fade playing and ends the mark at once.
  ASSERT_TRUE(marks_->show_buff(0));
  EXPECT_EQ(marks_->get_buff(0), poison) << "reused from the pool";
  steps(0.1);
  ASSERT_TRUE(marks_->hide_buff(0));
  ASSERT_TRUE(marks_->hide_buff(0));
  EXPECT_EQ(marks_->buff_count(), 0);
  EXPECT_EQ(dispose_count_, 2);

  // The shield: a blocked hit plays "damaged" only while it idles.
  ASSERT_TRUE(marks_->show_buff(3));
  ASSERT_TRUE(marks_->show_buff(28));
  steps(0.1);
  EXPECT_FALSE(marks_->hurt_ani(3)) << "during ready";
  EXPECT_FALSE(marks_->hurt_ani(0)) << "no such mark";
  steps(1.0);
  EXPECT_TRUE(marks_->hurt_ani(3));
  EXPECT_EQ(ani(3), "damaged");
  steps(1.0);
  EXPECT_EQ(ani(3), "normal");

  // A reset pools every mark without a fade; a type is never served by another's mark.
  EXPECT_TRUE(marks_->reset());
  EXPECT_FALSE(marks_->reset());
  EXPECT_EQ(dispose_count_, 2);
  EXPECT_EQ(marks_->pool().size(), 3u);
  ASSERT_TRUE(marks_->show_buff(29));
  EXPECT_EQ(marks_->pool().size(), 3u) << "the shield of 3 and 28 does not serve 29";
}

TEST_F(buff_mark_test, placement_and_the_top_edge) {
  // Above the head: x = -w/2 - o_x, y = -(H + h) - o_y; in the middle: y = -(H + h)/2 - o_y.
  ASSERT_TRUE(marks_->show_buff(1));  // 95 x 60, offsets 4, 25, above the head
  EXPECT_FLOAT_EQ(marks_->get_buff(1)->x(), -47.5f - 4);
  EXPECT_FLOAT_EQ(marks_->get_buff(1)->y(), -(UNIT_H + 60) - 25);
  ASSERT_TRUE(marks_->show_buff(2));  // 57 x 57, offsets 110, 198, middle
  EXPECT_FLOAT_EQ(marks_->get_buff(2)->y(), -(UNIT_H + 57) / 2 - 198);

  // Poison above the head stands at -(80 + 55) = -135 from the unit's feet.
  struct row {
    float unit_y, mark_y;
  };
  for (const auto& r : {row{175, -75}, row{235, -135}, row{236, -135}}) {
    marks_->reset();
    auto fresh = buff_list::create();
    holder_->add_child(fresh);
    holder_->set_y(r.unit_y);
    ASSERT_TRUE(fresh->show_buff(0));
    EXPECT_FLOAT_EQ(fresh->get_buff(0)->y(), r.mark_y) << r.unit_y;
    fresh->dispose();
  }
}

TEST_F(buff_mark_test, time_slow_text_and_game_effects_off) {
  ASSERT_TRUE(marks_->show_buff(13));
  ASSERT_TRUE(marks_->show_buff(12));
  auto slow = std::dynamic_pointer_cast<buff_time_slow>(marks_->get_buff(13));
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->text()->text(), "-50%");
  EXPECT_EQ(slow->text()->color(), 0x00FF00u);
  EXPECT_FALSE(std::dynamic_pointer_cast<buff_time_slow>(marks_->get_buff(12)));
  steps(0.3);
  std::filesystem::create_directories(std::string(VESK_BINARY_DIR "/screens"));
  auto field = vesk::platform::make_node<vesk::platform::display_object_container>();
  field->add_child(vesk::platform::quad::create(800, 600, 0x203040));
  field->add_child(holder_);
  EXPECT_TRUE(vesk::platform::capture_png(*field, std::string(VESK_BINARY_DIR "/screens/buff_marks.png")));
  field->remove_child(holder_.get());

  vesk::logic::game::save_data::getInstance().set_use_game_effect(false);
  ASSERT_TRUE(marks_->show_buff(3));
  steps(0.1);
  EXPECT_EQ(marks_->buff_count(), 3);
  EXPECT_FALSE(marks_->get_buff(3)->visible()) << "counted, never drawn";
  const int before = dispose_count_;
  EXPECT_TRUE(marks_->hide_buff(3));
  EXPECT_EQ(marks_->buff_count(), 2) << "ends at once";
  EXPECT_EQ(dispose_count_, before + 1);
}
