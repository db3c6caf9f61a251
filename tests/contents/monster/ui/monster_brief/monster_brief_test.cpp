// The monster card popup (kind 4): a monster's stats at a level, paging through a list,
// the stat panel widening and re-centring the window, and the close press winning over
// later presses.
#include "contents/monster/ui/monster_brief/monster_brief.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/monster/ui/monster_brief/card.h"
#include "contents/monster/ui/monster_brief/stat.h"
#include "contents/monster/ui/monster_brief/stat_group.h"
#include "logic/enums.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/harness.h"
#include "support/popups_fixture.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::monster::ui::monster_brief::card;
using contents::monster::ui::monster_brief::monster_brief;
using contents::monster::ui::monster_brief::stat_group;
using obj::monster::logic::data::local_data;
using obj::team::data::unit_index_lv_data;
using json = nlohmann::json;

// Loads a small monster table of its own for every test, so the expected numbers below follow from
// the values in SetUp and not from the game's data.
class monster_brief_test : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    // Monster 0 hits with attack speed 1, monster 1 never attacks (attack speed 0).
    const json rows = json::array({json{{"i", 0},
                                        {"n", "MONSTER_BALL"},
                                        {"f", "monster_ball"},
                                        {"t", 0},
                                        {"b_a", 10},
                                        {"l_a", 2.5},
                                        {"b_d", 4},
                                        {"l_d", 1},
                                        {"b_ma", 7},
                                        {"l_ma", 0.5},
                                        {"b_md", 2},
                                        {"l_md", 0.25},
                                        {"b_h", 1200},
                                        {"l_h", 150},
                                        {"a_s", 1},
                                        {"m", 100},
                                        {"sk_i", -1}},
                                   json{{"i", 1},
                                        {"n", "MONSTER_SKELETON_MAGICIAN"},
                                        {"t", 0},
                                        {"b_a", 30},
                                        {"l_a", 3},
                                        {"b_h", 500},
                                        {"a_s", 0},
                                        {"sk_i", -1}}});
    // The loader takes text, so the array is written out first. A failed assertion in SetUp keeps
    // the test body from running on an empty table.
    ASSERT_TRUE(local_data::getInstance().load_text(rows.dump()));
  }
  void TearDown() override {
    // The table is a singleton and would otherwise carry these two monsters into the next test.
    local_data::getInstance().clear();
    popups_fixture::TearDown();
  }
  // The list travels in a std::any, which matches on the exact type, so the argument has to be
  // this very vector type and not, for example, a single entry.
  std::shared_ptr<monster_brief> open(std::vector<unit_index_lv_data> in_units) {
    return open_kind<monster_brief>(popup_enums::POPUP_MONSTER_BRIEF, std::any(std::move(in_units)));
  }
  // Texts of the card's short stat list from top to bottom: attack, defence, skill attack, skill
  // defence and hit points, formatted as the player sees them.
  static std::vector<std::string> row_values(const std::shared_ptr<monster_brief>& in_w) {
    std::vector<std::string> out;
    for (const auto& item : in_w->card()->stats()->items()) out.push_back(item->txt_value()->text());
    return out;
  }
  // Middle of the group along x. It must stay put while the stat panel changes the width, which
  // shows that x moved by half of the difference.
  static float centre_x(const monster_brief& in_w) {
    return in_w.group()->x() + static_cast<float>(in_w.group_width() / 2);
  }
};

TEST_F(monster_brief_test, stats_grow_by_one_increment_a_level_rounded_half_up) {
  struct level_case {
    int lv;
    double attack, defence, skill_attack, skill_defence, hp;
  };
  auto data = obj::monster::logic::util::monster_manager::getInstance().get_data(0);
  ASSERT_TRUE(data);
  // The value is base + (level - 1) x increment, then rounded. At level 4 attack is 10 + 3 x 2.5 =
  // 17.5, which gives 18, and skill defence is 2 + 3 x 0.25 = 2.75, which gives 3. At level 2 the
  // latter is 2.25 and stays 2.
  for (const auto& c :
       {level_case{1, 10, 4, 7, 2, 1200}, level_case{2, 13, 5, 8, 2, 1350}, level_case{4, 18, 7, 9, 3, 1650}}) {
    auto s = stat_group::make_stat(data.get(), c.lv);
    ASSERT_TRUE(s) << c.lv;
    EXPECT_EQ(s->get_stat_value_int(0), c.attack) << c.lv;
    EXPECT_EQ(s->get_stat_value_int(1), c.defence) << c.lv;
    EXPECT_EQ(s->get_stat_value_int(2), c.skill_attack) << c.lv;
    EXPECT_EQ(s->get_stat_value_int(3), c.skill_defence) << c.lv;
    EXPECT_EQ(s->get_stat_value_int(4), c.hp) << c.lv;
  }
  // Levels start at 1, so level 0 gives null, and so does a missing monster at a valid level.
  EXPECT_FALSE(stat_group::make_stat(data.get(), 0));
  EXPECT_FALSE(stat_group::make_stat(nullptr, 3));
}

TEST_F(monster_brief_test, a_model_is_only_ever_shrunk_evenly_to_fit) {
  struct fit_case {
    double card_w, model_w, model_h, scale;
  };
  // The smaller of the width and height ratios wins, with 1 as the ceiling. A model of 840 x 800
  // on a 420 card has 0.5 by width and 0.25 by height, so 0.25; one of 200 x 150 fits and is not
  // enlarged. The zero card width must still give a positive scale.
  for (const auto& c : {fit_case{420, 200, 150, 1}, fit_case{420, 420, 200, 1}, fit_case{420, 840, 100, 0.5},
                        fit_case{420, 100, 400, 0.5}, fit_case{420, 840, 800, 0.25}, fit_case{0, 2, 100, 0.5}})
    EXPECT_DOUBLE_EQ(card::fit_scale(c.card_w, c.model_w, c.model_h), c.scale)
        << c.card_w << " " << c.model_w << "x" << c.model_h;
}

TEST_F(monster_brief_test, one_entry_shows_the_monster_without_arrows) {
  // The second argument is the monster's index in the table and the third its level, so this is
  // monster 0 at level 4.
  auto w = open({unit_index_lv_data(2, 0, 4)});
  ASSERT_TRUE(w && w->card());
  EXPECT_TRUE(w->visible());
  EXPECT_FALSE(w->arrows()->visible());
  EXPECT_EQ(w->card()->txt_name()->text(), "볼");
  EXPECT_EQ(w->card()->txt_lv()->text(), "4");
  // The same level 4 numbers as in the stat test above, here with the thousands separator that the
  // card adds to the hit points.
  EXPECT_EQ(row_values(w), (std::vector<std::string>{"18", "7", "9", "3", "1,650"}));
  ASSERT_TRUE(w->card()->model());
  EXPECT_EQ(w->card()->model()->index(), 0);
  EXPECT_LE(w->card()->model()->width(), w->card()->card_width() + 0.5);
  EXPECT_LE(w->card()->model()->height(), card::MODEL_MAX_HEIGHT + 0.5);
  EXPECT_FALSE(w->card()->txt_skill_name()->visible()) << "no skill, no skill line";
  EXPECT_FALSE(w->stat()) << "the panel is made at the first stat press only";
  EXPECT_TRUE(capture("popups_monster_brief.png"));
}

// A monster with the shield skill: the description takes its base stat's ratio,
// probability, duration and cooltime.
TEST_F(monster_brief_test, a_monster_with_a_skill_shows_its_filled_description) {
  vesk::test::install_unit_providers();  // the skill records behind the texts
  // The card needs the skill records for its text, so they are loaded before the window opens.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
  // Replaces the table from SetUp by a single monster with a skill; index 0 now means this one.
  ASSERT_TRUE(local_data::getInstance().load_text(json::array({json{{"i", 0},
                                                                    {"n", "MONSTER_SKELETON_KING"},
                                                                    {"t", 0},
                                                                    {"b_a", 10},
                                                                    {"b_h", 500},
                                                                    {"a_s", 1},
                                                                    {"sk_i", 3},
                                                                    {"sk_r", 1.5},
                                                                    {"sk_p", 0.4},
                                                                    {"sk_c", 12},
                                                                    {"sk_d", 3}}})
                                                      .dump()));
  auto w = open({unit_index_lv_data(2, 0, 1)});
  ASSERT_TRUE(w && w->card());
  EXPECT_TRUE(w->card()->txt_skill_name()->visible());
  EXPECT_TRUE(w->card()->txt_skill_desc()->visible());
  // Ratios are written as percentages: a probability of 0.4 reads 40% and a ratio of 1.5 reads
  // 150%, while the duration of 3 and the cooltime of 12 are plain seconds.
  EXPECT_EQ(w->card()->txt_skill_desc()->text(),
            "40% 확률로 보호막을 씌워 받는 피해를 막아 줍니다. (효과 150%, 3초 지속, 대기 12초)");
}

TEST_F(monster_brief_test, the_stat_panel_widens_and_recentres_the_group_and_hides_both_ways) {
  auto w = open({unit_index_lv_data(2, 0, 4)});
  ASSERT_TRUE(w && w->card());
  const double card_w = w->card()->card_width();
  EXPECT_DOUBLE_EQ(w->group_width(), card_w);
  EXPECT_DOUBLE_EQ(w->group_height(), w->card()->card_height() - monster_brief::GROUP_HEIGHT_TRIM);
  // Taken before the panel opens, as the reference for every later centring check.
  const float centre = centre_x(*w);
  tap(*w->card()->btn_stat());
  ASSERT_TRUE(w->stat());
  EXPECT_TRUE(w->stat()->visible());
  EXPECT_GT(w->group_width(), card_w);
  EXPECT_NEAR(centre_x(*w), centre, 1) << "the wider group is centred again";
  // A card alone in the centre starts half its width left of the middle. With the panel beside it
  // the whole group is centred, so the card has to start further left than that.
  EXPECT_LT(w->card()->get_bounds(stage_.get()).x, logic::enums::WIDTH / 2 - card_w / 2 - 1);
  const auto& rows = w->stat()->rows();
  ASSERT_EQ(rows.size(), 13u);
  // The panel puts an extra row with index 9998, the DPS, in front. The plain stats therefore
  // stand one place later than their index: attack in row 1, hit points in row 5.
  EXPECT_EQ(rows.front()->stat_index(), 9998);
  EXPECT_EQ(rows.front()->txt_value()->text(), "18") << "DPS: attack 18 at one hit a second";
  EXPECT_EQ(rows[1]->txt_value()->text(), "18");
  EXPECT_EQ(rows[5]->txt_value()->text(), "1,650");
  // Looks for the digit alone, so the wording around the level may change.
  EXPECT_NE(w->stat()->txt_level()->text().find('4'), std::string::npos);
  EXPECT_TRUE(capture("popups_monster_brief_stat.png"));

  // The stat button toggles. Hiding has to give back the width as well, or the card would stay off
  // centre.
  tap(*w->card()->btn_stat());
  EXPECT_FALSE(w->stat()->visible());
  EXPECT_DOUBLE_EQ(w->group_width(), card_w);
  EXPECT_NEAR(centre_x(*w), centre, 1);
  tap(*w->card()->btn_stat());
  EXPECT_TRUE(w->stat()->visible());
  tap(*w->stat()->btn_close());
  EXPECT_FALSE(w->stat()->visible());
  EXPECT_DOUBLE_EQ(w->group_width(), card_w);
  EXPECT_TRUE(w->visible()) << "the panel's close leaves the card open";
}

TEST_F(monster_brief_test, arrows_page_both_ways_and_keep_the_model_of_the_same_monster) {
  // Two levels of monster 0 and then monster 1, so that one step keeps the monster and another
  // changes it.
  auto w = open({unit_index_lv_data(2, 0, 1), unit_index_lv_data(2, 0, 2), unit_index_lv_data(2, 1, 5)});
  ASSERT_TRUE(w && w->arrows()->visible());
  const auto model = w->card()->model();
  ASSERT_TRUE(model);
  // The panel is opened before paging, so the test also sees that it is refilled and not left with
  // the first entry's numbers.
  tap(*w->card()->btn_stat());
  tap(*w->arrows()->arrow_right());
  EXPECT_EQ(w->shown_index(), 1);
  EXPECT_EQ(w->card()->model(), model) << "same monster, same model";
  EXPECT_EQ(w->card()->txt_lv()->text(), "2");
  // Attack at level 2 is 10 + 2.5 = 12.5, rounded up to 13.
  EXPECT_EQ(row_values(w)[0], "13");
  EXPECT_EQ(w->stat()->rows()[1]->txt_value()->text(), "13") << "an open panel follows the page";
  tap(*w->arrows()->arrow_left());
  // From entry 1 the first left press goes to 0 and this second one wraps to 2, the last.
  tap(*w->arrows()->arrow_left());
  EXPECT_EQ(w->shown_index(), 2) << "left of the first entry wraps to the last";
  EXPECT_EQ(w->card()->txt_name()->text(), "스켈레톤 마법사");
  EXPECT_NE(w->card()->model(), model);
  tap(*w->arrows()->arrow_right());
  EXPECT_EQ(w->shown_index(), 0) << "right of the last wraps to the first";
}

TEST_F(monster_brief_test, close_counts_once_and_a_later_stat_press_does_nothing) {
  auto w = open({unit_index_lv_data(2, 0, 4)});
  ASSERT_TRUE(w && w->card());
  // Sounds are counted from here because opening the window may already have played some.
  const int sounds = effect_plays();
  auto btn_stat = w->card()->btn_stat();
  tap(*w->card()->btn_close());
  EXPECT_EQ(effect_plays(), sounds + 1);
  EXPECT_TRUE(w->did_click());
  // The window is still closing, so its buttons can be pressed. The press must be ignored, since a
  // panel made now would belong to a window on its way out.
  tap(*btn_stat);
  EXPECT_FALSE(w->stat()) << "no panel once closing has begun";
  run(700);
  EXPECT_TRUE(gone(w));
}

TEST_F(monster_brief_test, an_empty_list_closes_at_once_and_an_unknown_monster_is_not_shown) {
  // Shown without the open() helper, because no window is expected to stay and there is nothing to
  // return.
  show_kind(popup_enums::POPUP_MONSTER_BRIEF, std::any(std::vector<unit_index_lv_data>{}));
  run(50);
  EXPECT_TRUE(gone(registered(popup_enums::POPUP_MONSTER_BRIEF)));

  // No monster 77 is in the table. The window opens all the same, with its title but with an empty
  // name and no model.
  auto w = open({unit_index_lv_data(2, 77, 3)});
  ASSERT_TRUE(w && w->card());
  EXPECT_TRUE(w->visible());
  EXPECT_FALSE(w->card()->txt_title()->text().empty());
  EXPECT_TRUE(w->card()->txt_name()->text().empty());
  EXPECT_FALSE(w->card()->model());
}

}  // namespace
}  // namespace vesk::popups_test
