// Sort controls: kinds, the drop list, the direction toggle and the "refresh" records
// they send, driven by taps on a headless stage.
#include <string>
#include <vector>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/common/align_btn/align_btn_skill.h"
#include "ui/common/align_btn/align_list.h"
#include "ui/common/align_btn/align_list_btn.h"
#include "ui/common/align_btn/btn_align.h"
#include "ui/common/align_btn/btn_sort.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/widgets_fixture.h"

using namespace ui2_test;
using namespace vesk::ui::common::align_btn;
using obj::align_data;
using vesk::logic::lang::lang_enum;

namespace {

// Taps sort controls at the centre of their parts and checks the records they announce. make()
// builds a control, puts it on the stage and subscribes to its refresh event, whose payload is
// appended to sent_. That log runs through a whole test, so an expectation on it also covers
// records left by earlier steps. A test calls reset() before it taps, because a new control starts
// with no current kind or direction.
class align_test : public ui2_fixture {
 protected:
  // Without a list both list textures are null, and the control then has no drop list at all. The
  // trailing arguments go on to T::create, such as the show type of the pet control.
  template <class T, class... A>
  std::shared_ptr<T> make(bool in_with_list, A... in_args) {
    auto c = T::create(common_atlas_->get_texture("align/bg_15h"), common_atlas_->get_texture("align/btn_arrow_15"),
                       in_with_list ? common_atlas_->get_texture("align/list_bg") : nullptr,
                       in_with_list ? common_atlas_->get_texture("align/list_bg") : nullptr, in_args...);
    c->set_position(400, 100);
    stage_->add_child(c);
    // The control holds its own subscription. The payload is copied into the log, so the log does
    // not depend on the event staying alive.
    c->hold(vesk::platform::listen(*c, align_btn_abstract::EVENT_REFRESH,
                                   [this](const vp::common_event& in_e) { sent_.push_back(*in_e.get<align_data>()); }));
    return c;
  }
  // The point is worked out once, before the press, so press and release land on the same spot
  // even if the press changes the layout.
  void tap(vp::display_object& in_node) {
    const auto b = in_node.get_bounds(nullptr);
    stage_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
    stage_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  }
  static std::string text(uint32_t in_id) { return vesk::logic::lang::lang_manager::getInstance().get_text(in_id); }
  // Kinds in list order. The control must have been made with a list, since get_align_list() is
  // null otherwise.
  std::vector<int> listed(const align_btn_abstract& in_c) {
    std::vector<int> out;
    for (auto& e : in_c.get_align_list()->entries()) out.push_back(e->type());
    return out;
  }

  std::vector<align_data> sent_;
};

TEST_F(align_test, reset_sets_kind_and_direction_and_sends_only_when_asked) {
  // With empty texts the caption checks below would compare two empty strings and prove nothing.
  ASSERT_FALSE(text(lang_enum::ALIGN_TYPE_STAR).empty()) << "the text table holds the captions";
  auto c = make<align_btn_skill>(true);
  EXPECT_EQ(c->type(), -1);
  EXPECT_EQ(c->sort_type(), -1);
  // With no further arguments, reset picks kind 0 and direction 1.
  c->reset(false);
  EXPECT_EQ(c->type(), 0);
  EXPECT_EQ(c->sort_type(), 1);
  EXPECT_EQ(c->get_btn_align()->caption()->text(), text(lang_enum::ALIGN_TYPE_LV));
  EXPECT_TRUE(sent_.empty());
  // The argument orders differ: reset takes direction then kind (0, 2), while the record takes
  // kind then direction (2, 0).
  c->reset(true, 0, 2);
  EXPECT_EQ(sent_, (std::vector<align_data>{align_data(2, 0)}));
  EXPECT_EQ(c->get_btn_sort()->btn()->scale_y(), -1);  // ascending: the arrow flipped
  EXPECT_TRUE(capture(*c, "align_btn_skill"));
  // A negative kind and an empty caption are both refused.
  EXPECT_FALSE(c->add_type(-1, "x"));
  EXPECT_FALSE(c->add_type(7, ""));
}

TEST_F(align_test, the_drop_list_chooses_a_kind_and_closes) {
  auto c = make<align_btn_skill>(true);
  c->reset(false);
  tap(*c->get_btn_align()->btn());
  ASSERT_TRUE(c->get_align_list()->visible());
  EXPECT_EQ(listed(*c), (std::vector<int>{0, 1, 2}));
  const auto& entries = c->get_align_list()->entries();
  // Entry 0 at 30 and entry 2 at 140 make an average step of 55 per entry.
  EXPECT_FLOAT_EQ(entries[0]->y(), 30);
  EXPECT_FLOAT_EQ(entries[2]->y(), 140);
  // The current kind's entry is dimmed and does not respond.
  EXPECT_FALSE(entries[0]->btn()->enabled());
  EXPECT_FLOAT_EQ(entries[0]->caption()->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(entries[1]->caption()->alpha(), 1);
  EXPECT_TRUE(capture(*stage_, "align_btn_open"));
  // Tapping the current kind sends nothing and leaves the list open, which the next tap on entry 2
  // relies on.
  tap(*entries[0]->btn());
  EXPECT_TRUE(sent_.empty());

  tap(*entries[2]->btn());
  EXPECT_FALSE(c->get_align_list()->visible());
  // Only the kind changes; direction 1 from the reset is carried into the record.
  EXPECT_EQ(sent_, (std::vector<align_data>{align_data(2, 1)}));
  EXPECT_EQ(c->get_btn_align()->caption()->text(), text(lang_enum::ALIGN_TYPE_SKILL_MONSTER));

  // Opening and tapping the kind button again closes without an event.
  tap(*c->get_btn_align()->btn());
  tap(*c->get_btn_align()->btn());
  EXPECT_FALSE(c->get_align_list()->visible());
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(align_test, the_toggle_flips_the_direction_and_keeps_an_open_list_open) {
  auto c = make<align_btn_equipment>(true);
  c->reset(false);
  EXPECT_EQ(c->get_btn_align()->caption()->text(), text(lang_enum::ALIGN_TYPE_STAR));  // grade
  // The list is opened first so that the toggle taps can show they leave it alone.
  tap(*c->get_btn_align()->btn());
  tap(*c->get_btn_sort()->btn());
  // Two taps take the direction 1, 0, 1: two records with kind 0 unchanged, and the arrow back at
  // scale 1.
  tap(*c->get_btn_sort()->btn());
  EXPECT_EQ(sent_, (std::vector<align_data>{align_data(0, 0), align_data(0, 1)}));
  EXPECT_TRUE(c->get_align_list()->visible());
  EXPECT_EQ(c->get_btn_sort()->btn()->scale_y(), 1);
}

TEST_F(align_test, without_a_drop_list_taps_step_through_the_kinds) {
  auto c = make<align_btn_skill>(false);
  EXPECT_EQ(c->get_align_list(), nullptr);
  c->reset(false);
  // Three taps over three kinds go 0, 1, 2 and wrap to 0, each sending its record at once.
  for (int i = 0; i < 3; ++i) tap(*c->get_btn_align()->btn());
  EXPECT_EQ(sent_, (std::vector<align_data>{align_data(1, 1), align_data(2, 1), align_data(0, 1)}));
}

TEST_F(align_test, pet_show_types_offer_their_own_kinds) {
  struct row {
    int show_type;
    std::vector<int> kinds;
  };
  // The last row uses a show type that is not one of the named ones: it gets the same kinds as
  // SHOW_TYPE_HAVE.
  for (const row& r : {row{align_btn_pet::SHOW_TYPE_HAVE, {0, 1, 2, 3, 4, 6}},
                       row{align_btn_pet::SHOW_TYPE_ALL, {0, 1, 5}}, row{align_btn_pet::SHOW_TYPE_COMPOSE, {7, 8}},
                       row{align_btn_pet::SHOW_TYPE_RESET, {2, 3, 4, 6, 9}}, row{42, {0, 1, 2, 3, 4, 6}}}) {
    SCOPED_TRACE(r.show_type);
    auto c = make<align_btn_pet>(true, r.show_type);
    // Starts on a kind the row offers, as kind 0 is missing from some of them.
    c->reset(false, 1, r.kinds.front());
    tap(*c->get_btn_align()->btn());
    EXPECT_EQ(listed(*c), r.kinds);
    // Every control is placed at the same point and left with its list open, so this one is
    // disposed before the next is tapped.
    c->dispose();
  }
  auto compose = make<align_btn_pet>(true, align_btn_pet::SHOW_TYPE_COMPOSE);
  compose->reset(false, 1, align_btn_pet::TYPE_PICK_NORMAL);
  EXPECT_EQ(compose->get_btn_align()->caption()->text(), text(lang_enum::ALIGN_TYPE_PICK_NORMAL));
  auto reset_pets = make<align_btn_pet>(true, align_btn_pet::SHOW_TYPE_RESET);
  reset_pets->reset(true, 1, align_btn_pet::TYPE_STAR_ORIGIN);
  EXPECT_EQ(reset_pets->get_btn_align()->caption()->text(), text(lang_enum::ALIGN_TYPE_STAR));
  EXPECT_EQ(sent_.back(), align_data(9, 1));  // captioned like kind 0, sent as 9

  // A kind without a caption becomes current with an empty caption; no entry is current.
  reset_pets->reset(false, 1, 0);
  EXPECT_EQ(reset_pets->get_btn_align()->caption()->text(), "");
  tap(*reset_pets->get_btn_align()->btn());
  // A current entry would have its button disabled, so all of them enabled means none matched kind
  // 0.
  for (auto& e : reset_pets->get_align_list()->entries()) EXPECT_TRUE(e->btn()->enabled());
}

}  // namespace
