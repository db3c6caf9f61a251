// The ring pet cards: the owned card's name, badge, comparison and the notice of a unique
// ring pet whose abilities do not work yet, its reveal on the fake clock (a ring pet
// without an icon still ends it), and the unowned card's description lines by grade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "contents/ring_pet_screens_fixture.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"

namespace vesk::ring_pet_screens_test {
namespace {

using contents::equipment::ui::ring_pet::contents::ring_pet_content_have;
using contents::equipment::ui::ring_pet::contents::ring_pet_content_not_have;

// Adds a name lookup and a counter of finished reveals to the shared fixture. gtest builds a new
// object for every test, so the counter starts at zero each time.
class ring_pet_cards_test : public ring_pet_screens_fixture {
 protected:
  // The result of get_data is used unchecked, so in_kind must be a known ring pet kind; the tests
  // pass 0 and 1.
  static std::string name_of(int in_kind) { return rp::ring_pet_manager::getInstance().get_data(in_kind)->name(); }
  // Subscribes to the sender's show_ani_complete and returns the count so far, which is still zero
  // on a first call. Call it once per sender and before the reveal starts: a second call adds a
  // second listener, so that one event would then count twice.
  int completions(platform::event_dispatcher& in_sender) {
    handles_.push_back(
        platform::listen(in_sender, "show_ani_complete", [this](const platform::common_event&) { ++completed_; }));
    return completed_;
  }
  int completed_ = 0;
  // Held by the test object so that the subscriptions outlast the call that made them.
  std::vector<platform::listener_handle> handles_;
};

TEST_F(ring_pet_cards_test, the_owned_card_names_levels_and_warns_while_abilities_rest) {
  ASSERT_TRUE(own_pet(PET, 5));
  struct row {
    int kind, lv;
    std::string name;
    bool notice;
  };
  // Kind 0 at +0 has a bare name, while its badge still reads "+0". Kind 1 at +4 shows the notice
  // and at +5 does not, so the two rows pin the level at which the notice goes away.
  const std::vector<row> rows = {
      {0, 0, name_of(0), false},
      {1, 4, name_of(1) + " +4", true},
      {1, 5, name_of(1) + " +5", false},
  };
  auto card = put(ring_pet_content_have::create(atlas()));
  // The same card is refilled for each row, so the third row also proves that a notice shown by
  // the second is taken down again.
  for (const row& x : rows) {
    ASSERT_TRUE(card->set_info(own(x.kind, x.lv), -1)) << x.name;
    EXPECT_EQ(card->txt_name()->text(), x.name);
    EXPECT_EQ(card->txt_name()->color(), rp::ring_pet_manager::getInstance().get_grade_color(x.kind == 0 ? 0 : 1));
    ASSERT_TRUE(card->lv());
    EXPECT_EQ(card->lv()->txt_value()->text(), "+" + std::to_string(x.lv)) << x.name;
    EXPECT_EQ(card->txt_notice()->visible(), x.notice) << x.name;
    // Kind 0 has no ability line and kind 1 has one, which is counted even at +4, where the notice
    // is still up.
    EXPECT_EQ(card->ability_group()->lines().size(), x.kind == 0 ? 0u : 1u) << x.name;
  }
  // The notice stands under the last ability line.
  ASSERT_TRUE(card->set_info(own(1, 4), -1));
  // new_text_pos_y is measured inside the ability group, so the group's own y is added before
  // comparing it with the notice, which is placed in the card. The 0.5 leaves room for rounding.
  EXPECT_GE(card->txt_notice()->y(), card->ability_group()->y() + card->ability_group()->new_text_pos_y() - 0.5);
  EXPECT_TRUE(capture("ring_pet_card_have_unique_4.png"));
  EXPECT_FALSE(card->set_info(99, -1));
  EXPECT_EQ(card->txt_name()->text(), name_of(1) + " +4") << "a miss keeps what was shown";
}

TEST_F(ring_pet_cards_test, the_owned_card_compares_with_what_the_bound_pet_wears) {
  auto* pet = own_pet(PET, 5);
  ASSERT_TRUE(pet);
  const int worn = own(1, 5);
  const int other = own(1, 0);
  // The worn +5 and the shown +0 are of the same kind, so the difference can only come from the
  // reinforcement level.
  ASSERT_TRUE(rp::ring_pet_manager::getInstance().set_equip(PET, worn, -1, false, false));
  auto card = put(ring_pet_content_have::create(atlas()));
  ASSERT_TRUE(card->set_info(other, -1));
  // One visible, non-empty difference is enough; which stats differ is left open, so changes to
  // the stat table do not break the test.
  bool any_diff = false;
  for (const auto& r : card->stat_group()->rows())
    if (r->visible() && r->txt_diff() && r->txt_diff()->visible() && !r->txt_diff()->text().empty()) any_diff = true;
  EXPECT_TRUE(any_diff) << "+0 against the worn +5 shows a difference";
  // Refilling the same card matters here: differences left over from the kind 1 ring pet would
  // fail the loop below.
  ASSERT_TRUE(card->set_info(own(0), -1));
  for (const auto& r : card->stat_group()->rows()) {
    if (r->visible() && r->txt_diff()) {
      // A visible field with empty text passes, since it shows the player nothing.
      EXPECT_FALSE(r->txt_diff()->visible() && !r->txt_diff()->text().empty())
          << "a normal ring pet has no bound pet to compare with";
    }
  }
}

TEST_F(ring_pet_cards_test, the_reveal_runs_name_picture_stats_abilities_then_the_notice) {
  ASSERT_TRUE(own_pet(PET, 5));
  auto card = put(ring_pet_content_have::create(atlas()));
  // Level 4 is used because its notice is due; at +5 the final check of a visible notice could not
  // hold.
  ASSERT_TRUE(card->set_info(own(1, 4), -1));
  completions(*card);
  ASSERT_TRUE(card->hidden_for_ani());
  EXPECT_EQ(card->txt_name()->text(), "???");
  EXPECT_FALSE(card->txt_notice()->visible());
  ASSERT_TRUE(card->show_ani());
  EXPECT_EQ(card->txt_name()->text(), name_of(1) + " +4") << "the name comes back at once";
  // The two waits bracket the end of the reveal: at 300 on the fake clock it must still be
  // running, and by 3300 it must have ended, with exactly one event.
  run(300);
  EXPECT_EQ(completed_, 0);
  run(3000);
  EXPECT_EQ(completed_, 1);
  EXPECT_TRUE(card->txt_notice()->visible()) << "the notice shows at the end of the reveal";
}

// A picture with no icon to load still reports the end of its reveal, so its owners go on.
TEST_F(ring_pet_cards_test, a_picture_without_an_icon_still_ends_its_reveal) {
  auto pic = put(ui::common::pic::pic_ring_pet_with_bg::create());
  ASSERT_TRUE(pic->set_info(0, 7, false));  // no icon for that grade
  completions(*pic);
  // The calls follow the order an owner uses: fill, subscribe, hide, then show. An owner that
  // waits for the event would be stuck if the picture skipped it for want of an icon.
  pic->hidden_for_ani();
  pic->show_ani();
  run(1000);
  EXPECT_EQ(completed_, 1);
}

TEST_F(ring_pet_cards_test, the_unowned_card_explains_counts_by_grade) {
  // The second argument asks for the explaining text lines; without it their accessors return
  // null, as the last card of this test shows.
  auto unique = put(ring_pet_content_not_have::create(atlas(), true));
  ASSERT_TRUE(unique->set_info(1, -1));
  EXPECT_EQ(unique->txt_name()->text(), name_of(1)) << "never a level suffix";
  EXPECT_EQ(unique->lv()->txt_value()->text(), "+0");
  for (const auto& line : {unique->txt_stat_count(), unique->txt_ability_count(), unique->txt_desc()}) {
    EXPECT_TRUE(line->visible());
    // For a unique ring pet the lines start at or past the card's width, and the checks below fix
    // their order from top to bottom: stat count, ability count, description.
    EXPECT_GE(line->x(), unique->width()) << "beside the card's right edge";
  }
  EXPECT_LT(unique->txt_stat_count()->y(), unique->txt_ability_count()->y());
  EXPECT_LT(unique->txt_ability_count()->y(), unique->txt_desc()->y());
  EXPECT_FALSE(unique->img_line2()->visible());

  auto normal = put(ring_pet_content_not_have::create(atlas(), true), 800);
  ASSERT_TRUE(normal->set_info(0, -1));
  EXPECT_TRUE(normal->txt_stat_count()->visible());
  // The normal grade keeps only the stat count and places it within the card, so both the position
  // and the number of lines depend on the grade passed through set_info.
  EXPECT_LT(normal->txt_stat_count()->x(), normal->width()) << "inside the card";
  EXPECT_FALSE(normal->txt_ability_count()->visible());
  EXPECT_FALSE(normal->txt_desc()->visible());
  EXPECT_TRUE(capture("ring_pet_card_not_have.png"));

  // set_info has to work without the three lines as well. This card is never handed to put, so the
  // test disposes of it itself.
  auto bare = ring_pet_content_not_have::create(atlas(), false);
  ASSERT_TRUE(bare->set_info(1, -1));
  // The negated "or" requires all three pointers to be null, not just one of them.
  EXPECT_FALSE(bare->txt_stat_count() || bare->txt_ability_count() || bare->txt_desc());
  EXPECT_FALSE(bare->set_info(999, -1));
  bare->dispose();
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
