// The equipment cards and their groups: the stat rows (how many, which worn stat each is
// compared with, the 300 ms reveal and its end), the ability lines (sub-equipment line,
// hiding and revealing texts), the owned-item view's name, badge and comparison with the
// worn item, and the unowned card's ranges, count text and layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/contents/ability_range/ability_range_group.h"
#include "contents/equipment/ui/contents/equipment_content_have.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_item.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/lang/lang_manager.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "obj/hero/ui/equipment_manage/detail/ability/ability_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_group.h"
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"

namespace vesk::equipment_screens_test {
namespace {

using contents::equipment::ui::contents::equipment_content_have;
using contents::equipment::ui::contents::equipment_content_not_have;
using obj::hero::ui::equipment_manage::detail::ability::ability_group;
using obj::hero::ui::equipment_manage::detail::stat::stat_group;
using obj::unit::stat::stat_data;
using stat_vec = stat_group::stat_vec;

// The groups and cards are built directly, filled through set_info and read back row by row. The
// first tests cover the stat and ability groups alone; the later ones cover the two cards, whose
// texts and comparisons come out of such groups. Timed tests add the group to the stage, advance
// the clock with run and count "show_ani_complete". In several tests one object is filled
// repeatedly, so each set_info must also clear what the previous one showed, while a missing list
// or record must leave it untouched.
constexpr int32_t SUB_WEAPON = 44;  // no abilities, sub-equipment 2

class content_views_test : public equipment_screens_fixture {
 protected:
  static std::shared_ptr<platform::texture_atlas> atlas() { return platform::placeholder::make_atlas("hero_card"); }
  // Counts "show_ani_complete" of a group.
  struct completions {
    int count = 0;
    // Declared after count, so it is destroyed before the number its callback writes to.
    platform::listener_handle handle;
  };
  // The struct lives on the heap because the callback keeps a raw pointer to it. Returning the
  // unique_ptr leaves that address unchanged, where a struct returned by value could move away
  // from it. The caller must keep the result for as long as events should be counted.
  static std::unique_ptr<completions> count_completions(platform::event_dispatcher& in_sender) {
    auto c = std::make_unique<completions>();
    c->handle =
        platform::listen(in_sender, "show_ani_complete", [p = c.get()](const platform::common_event&) { ++p->count; });
    return c;
  }
  // Hidden rows are skipped, so the length of the result also tells how many rows are visible.
  static std::vector<std::string> diffs(const stat_group& in_group) {
    std::vector<std::string> out;
    for (const auto& row : in_group.rows())
      if (row->visible()) out.push_back(row->txt_diff()->text());
    return out;
  }
};

TEST_F(content_views_test, stat_rows_fill_an_unbroken_run_of_at_most_ten) {
  auto group = stat_group::create();
  struct row {
    int stats;
    bool result;
    int visible;
  };
  // One group takes the three lists in turn: twelve stats are cut to ten rows, and the empty list
  // that follows has to hide those ten again and answer false.
  for (const row r : {row{3, true, 3}, row{12, true, 10}, row{0, false, 0}}) {
    stat_vec stats;
    for (int i = 0; i < r.stats; ++i) stats.emplace_back(i, 10 + i);
    const std::optional<stat_vec> list = stats;
    EXPECT_EQ(group->set_info(&list, nullptr, false), r.result) << r.stats;
    EXPECT_EQ(group->visible_count(), r.visible) << r.stats;
    // Together with the count above, this proves that the visible rows are the first ones, without
    // a gap.
    for (int i = 0; i < r.visible; ++i) EXPECT_TRUE(group->rows()[static_cast<std::size_t>(i)]->visible());
  }
  const std::optional<stat_vec> three = stat_vec{{0, 1}, {1, 2}, {2, 3}};
  ASSERT_TRUE(group->set_info(&three, nullptr, false));
  // An optional without a value is not the same as an empty list. The empty list above brought the
  // count to 0, while this one and the null pointer are refused and keep the three rows.
  const std::optional<stat_vec> missing;
  EXPECT_FALSE(group->set_info(&missing, nullptr, false));
  EXPECT_FALSE(group->set_info(nullptr, nullptr, false));
  EXPECT_EQ(group->visible_count(), 3) << "a missing list leaves the rows";
}

TEST_F(content_views_test, stat_rows_pair_with_the_first_worn_stat_of_their_index) {
  auto group = stat_group::create();
  // Attack 100 against worn 80 and 120 (the first counts); defence 50 against nothing.
  const std::optional<stat_vec> item = stat_vec{{0, 100}, {2, 50}};
  const std::optional<stat_vec> worn = stat_vec{{0, 80}, {0, 120}, {5, 9}};
  ASSERT_TRUE(group->set_info(&item, &worn, true));
  auto& stats = obj::unit::stat::stat_manager::getInstance();
  // The first row shows 100 - 80 = 20. The second has no worn partner and shows its full 50. Worn
  // stat 5 matches no row of the item and appears nowhere.
  EXPECT_EQ(diffs(*group), (std::vector<std::string>{"▲" + stats.str_stat(0, 20, false, false),
                                                     "▲" + stats.str_stat(2, 50, false, false)}));
  const std::optional<stat_vec> better = stat_vec{{0, 150}};
  ASSERT_TRUE(group->set_info(&item, &better, true));
  // 100 - 150 is -50: the arrow carries the sign and the number is written as a plain 50.
  EXPECT_EQ(diffs(*group)[0], "▼" + stats.str_stat(0, 50, false, false));
  // The worn list is still passed, so only the flag switches the texts off, and the arrows from
  // the calls before must go.
  ASSERT_TRUE(group->set_info(&item, &worn, false));
  EXPECT_EQ(diffs(*group), (std::vector<std::string>{"", ""})) << "no difference asked";
}

TEST_F(content_views_test, stat_reveal_takes_300_ms_a_row_and_restarts_on_a_second_start) {
  auto group = stat_group::create();
  stage_->add_child(group);
  auto done = count_completions(*group);
  const std::optional<stat_vec> three = stat_vec{{0, 1}, {1, 2}, {2, 3}};
  ASSERT_TRUE(group->set_info(&three, nullptr, false));
  ASSERT_TRUE(group->hidden_for_ani());
  ASSERT_TRUE(group->show_ani());
  run(250);
  EXPECT_TRUE(group->show_ani()) << "a restart within 300 ms";
  // This ends 880 ms after the restart and 1130 ms after the first start. Had the first run stayed
  // alive, it would have completed at 900 ms and the count would already be 1.
  run(880);
  EXPECT_EQ(done->count, 0);
  // The last row is fully opaque before the completion event, which waits for the end of that
  // row's 300 ms.
  EXPECT_FLOAT_EQ(group->rows()[2]->alpha(), 1);
  run(40);
  EXPECT_EQ(done->count, 1) << "900 ms after the last start";
  run(1000);
  EXPECT_EQ(done->count, 1);

  const std::optional<stat_vec> none = stat_vec{};
  group->set_info(&none, nullptr, false);
  group->show_ani();
  // No run comes between show_ani and this check, so the event is sent inside the call itself.
  EXPECT_EQ(done->count, 2) << "no visible row: at once";
  group->dispose();
  // Starting the reveal on a disposed group and letting a second pass must come through without a
  // crash; no value is checked.
  group->show_ani();
  run(1000);
}

TEST_F(content_views_test, ability_lines_end_with_the_sub_equipment_and_come_back_after_hiding) {
  auto group = ability_group::create();
  stage_->add_child(group);
  EXPECT_EQ(group->new_text_pos_y(), 0);
  EXPECT_FALSE(group->set_info(nullptr, std::nullopt));
  const auto sub = obj::equipment_sub::logic::data::local_data::getInstance().get_data(2);
  ASSERT_TRUE(sub);
  // Without an ability list the sub-equipment text is enough for set_info to succeed, and it
  // becomes the only line. With neither, the call above was refused.
  const std::optional<ability_group::ability_vec> no_abilities;
  ASSERT_TRUE(group->set_info(&no_abilities, sub->str()));
  ASSERT_EQ(group->lines().size(), 1u);
  EXPECT_EQ(group->lines()[0]->text(), sub->str());
  EXPECT_EQ(group->lines()[0]->y(), 0);
  EXPECT_GT(group->new_text_pos_y(), 0);

  // this-> is needed because the new variable is already in scope in its own initializer and hides
  // the fixture's method of the same name.
  const auto item = this->item(add_item(SET_WEAPON));
  // At least one ability is needed so that the first and the last line are different lines; the
  // checks on the reveal below rely on it.
  ASSERT_TRUE(item && item->ability_size() > 0);
  ASSERT_TRUE(group->set_info(&item->ability_vec_data(), sub->str()));
  ASSERT_EQ(group->lines().size(), static_cast<std::size_t>(item->ability_size() + 1));
  EXPECT_EQ(group->lines().back()->text(), sub->str());
  EXPECT_GE(group->lines().back()->y(), group->lines().front()->y() + 1) << "each line under the previous";
  const std::string first = group->lines()[0]->text();
  ASSERT_TRUE(group->hidden_for_ani());
  // Hiding empties the text itself, so the group has to remember each line to bring it back.
  EXPECT_EQ(group->lines()[0]->text(), "");
  auto done = count_completions(*group);
  ASSERT_TRUE(group->show_ani());
  // The first line returns at once with show_ani, while the last still waits for its turn.
  EXPECT_EQ(group->lines()[0]->text(), first);
  EXPECT_EQ(group->lines().back()->text(), "");
  // 300 ms a line and 20 ms to spare: with two lines that is 620 ms.
  run(300.0 * static_cast<double>(group->lines().size()) + 20);
  EXPECT_EQ(group->lines().back()->text(), sub->str());
  EXPECT_EQ(done->count, 1);
}

TEST_F(content_views_test, owned_view_names_the_level_and_compares_with_the_worn_item) {
  auto view = equipment_content_have::create(atlas());
  const int32_t shown = add_item(SET_WEAPON);
  struct row {
    int32_t lv;
    std::string suffix, badge;
  };
  const std::string bare = contents::equipment::logic::equipment_manager::getInstance().get_name(SET_WEAPON);
  // Level 0 adds nothing to the name, yet the badge still reads "+0". From level 7 on the same
  // view, both carry the number.
  for (const row& r : {row{0, "", "+0"}, row{7, " +7", "+7"}}) {
    item(shown)->set_reinforcement_lv(r.lv);
    ASSERT_TRUE(view->set_info(shown, -1, -1, -1));
    EXPECT_EQ(view->txt_name()->text(), bare + r.suffix);
    EXPECT_EQ(view->txt_reinforcement_lv()->text(), r.badge);
  }
  EXPECT_EQ(diffs(*view->stat_group()), (std::vector<std::string>(2, ""))) << "unit type -1: nothing compared";
  // No item has inventory index 9999, so the call fails and the badge of the last good call stays.
  EXPECT_FALSE(view->set_info(9999, 0, 9999, -1));
  EXPECT_EQ(view->txt_reinforcement_lv()->text(), "+7") << "a missing item leaves the view";

  // A shown +5 copy against the same record worn at +10: both carry their bonus, so the
  // shown one loses.
  const int32_t worn = add_item(SET_WEAPON);
  // The clone gives both items the same stats, so only the level can make a difference. Both
  // levels are set after it, so the result does not depend on what level the clone carries over.
  item(worn)->clone(item(shown).get());
  item(worn)->set_reinforcement_lv(10);
  item(shown)->set_reinforcement_lv(5);
  ASSERT_TRUE(
      contents::equipment::logic::equipment_manager::getInstance().set_equip(0, 0, 9999, worn, -1, -1, false, false));
  ASSERT_TRUE(view->set_info(shown, 0, 9999, -1));
  // rfind with position 0 finds the arrow only at the very start of the text.
  for (const auto& d : diffs(*view->stat_group())) EXPECT_EQ(d.rfind("▼", 0), 0u) << d;
  // The worn item itself is compared with nothing; an equal copy reads as equal.
  ASSERT_TRUE(view->set_info(worn, 0, 9999, -1));
  EXPECT_EQ(diffs(*view->stat_group()), (std::vector<std::string>(2, ""))) << "the worn item";
  item(shown)->set_reinforcement_lv(10);
  ASSERT_TRUE(view->set_info(shown, 0, 9999, -1));
  // An equal stat reads "-", which sets it apart from the empty text of a stat that was not
  // compared.
  EXPECT_EQ(diffs(*view->stat_group()), (std::vector<std::string>(2, "-"))) << "an equal copy";
  ASSERT_TRUE(view->set_info(shown, 1, 0, -1));
  EXPECT_EQ(diffs(*view->stat_group()), (std::vector<std::string>(2, ""))) << "a pet and a weapon";
}

TEST_F(content_views_test, owned_view_shows_the_sub_equipment_line_of_an_item_without_abilities) {
  auto view = equipment_content_have::create(atlas());
  ASSERT_TRUE(view->set_info(add_item(SUB_WEAPON), 0, 9999, -1));
  ASSERT_EQ(view->ability_group()->lines().size(), 1u);
  EXPECT_EQ(view->ability_group()->lines()[0]->text(),
            obj::equipment_sub::logic::data::local_data::getInstance().get_data(2)->str());
}

TEST_F(content_views_test, unowned_card_lists_ranges_and_how_many_extra_stats_a_copy_rolls) {
  auto card = equipment_content_not_have::create(atlas());
  // The expected count texts are filled from the same language entries the game uses, so the test
  // holds whatever their wording is.
  auto& texts = logic::lang::lang_manager::getInstance();
  struct row {
    int32_t equipment_index;
    int rows;
    bool has_main;
    std::string count;  // "" hidden
  };
  // From the shipped stat tables: weapon 0 has only its main stat; armours 201 and 195
  // three and four extra candidates; ring 116 no main stat and ten candidates.
  const row rows[] = {
      {0, 1, true, ""},
      {201, 4, true, texts.fill(texts.get_text_using_str("EQUIPMENT_RANDOM_DESC1"), {"3"})},
      {195, 5, true, texts.fill(texts.get_text_using_str("EQUIPMENT_RANDOM_DESC2"), {"1", "3"})},
      {116, 10, false, texts.fill(texts.get_text_using_str("EQUIPMENT_RANDOM_DESC2"), {"1", "2"})},
  };
  // The visible rows are the main stat plus the candidates: 1 + 3 = 4 for 201, 1 + 4 = 5 for 195
  // and 0 + 10 for 116. DESC1 takes a single number, DESC2 a lowest and a highest one. The one
  // card is reused, so the tenth row of one record must not linger in the next.
  for (const auto& r : rows) {
    ASSERT_TRUE(card->set_info(r.equipment_index, -1, -1, -1)) << r.equipment_index;
    const auto& group = card->stat_range_group();
    int visible = 0;
    for (const auto& item : group->rows())
      if (item->visible()) ++visible;
    EXPECT_EQ(visible, r.rows) << r.equipment_index;
    // The main stat comes first when there is one, so the kind of row 0 tells whether the record
    // has it.
    EXPECT_EQ(group->rows()[0]->is_add_stat(), !r.has_main) << r.equipment_index;
    if (r.rows > 1) {
      EXPECT_TRUE(group->rows()[1]->is_add_stat());
    }
    EXPECT_EQ(card->txt_count()->visible(), !r.count.empty()) << r.equipment_index;
    if (!r.count.empty()) {
      EXPECT_EQ(card->txt_count()->text(), r.count);
    }
    // The blocks are stacked by the height of their texts: the abilities begin where the stats
    // end, and the count line where the abilities end. The positions therefore have to be worked
    // out again after each fill.
    EXPECT_FLOAT_EQ(card->ability_range_group()->y(), group->y() + group->text_height()) << r.equipment_index;
    EXPECT_FLOAT_EQ(card->txt_count()->y(),
                    card->ability_range_group()->y() + card->ability_range_group()->text_height());
  }
  EXPECT_FALSE(card->set_info(9999, -1, -1, -1));
  // The loop ended on ring 116, so its count text is what must still be there.
  EXPECT_EQ(card->txt_count()->text(), rows[3].count) << "a missing record leaves the card";

  ASSERT_TRUE(card->set_info(SUB_WEAPON, -1, -1, -1));
  const auto& lines = card->ability_range_group()->lines();
  // back() on an empty vector is undefined, so the test stops here if there are no lines.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()->text(), obj::equipment_sub::logic::data::local_data::getInstance().get_data(2)->str());
}

}  // namespace
}  // namespace vesk::equipment_screens_test
