// The pet card's widgets: the thirteen stat rows and their formats, the star-ability
// lines marked by the pet's stars with the special-ability note, the star row and the
// skill line.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/card/obj/ability/ability_group.h"
#include "contents/pet/contents/card/obj/ability/ability_item.h"
#include "contents/pet/contents/card/obj/skill_desc.h"
#include "contents/pet/contents/card/obj/star_group_include_empty.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/stat/stat_group.h"
#include "obj/unit/ui/stat/stat_item.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "support/harness.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace card_obj = vesk::contents::pet::contents::card::obj;
using card_obj::ability::ability_group;
using vesk::obj::pet::logic::pet_manager;
using vesk::obj::unit::stat::unit_stat;
using vesk::obj::unit::ui::stat::stat_group;
using vesk::obj::unit::ui::stat::stat_item;

class pet_card_widgets : public vesk::popups_test::popups_fixture {
 protected:
  // A placeholder atlas is enough because the tests check texts, positions and visibility, not the
  // pictures drawn.
  std::shared_ptr<vesk::platform::texture_atlas> atlas_ = vesk::platform::placeholder::make_atlas("pet_card");
};

TEST_F(pet_card_widgets, stat_rows_stand_in_order_and_format_each_stat) {
  auto group = stat_group::create();
  stage_->add_child(group);
  // An ASSERT, because the checks below index the rows directly and a shorter list would be read
  // past its end.
  ASSERT_EQ(group->rows().size(), 13u);
  // The rows are not in plain numeric order: 9998, the attack-over-speed value, stands first and
  // 9997, the attack type, last, with the stats 0 to 10 between them. Row n therefore shows stat n
  // - 1 for rows 1 to 11.
  const std::vector<int> ids = {9998, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9997};
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(group->rows()[i]->stat_index(), ids[i]) << i;
  EXPECT_EQ(group->rows()[1]->txt_name()->text(), "공격력");
  // Blocks of five, five and three: the gaps fall before rows 6 and 11.
  const auto step = [&](std::size_t in_row) { return group->rows()[in_row]->y() - group->rows()[in_row - 1]->y(); };
  // step(n) is the distance from row n - 1 to row n, counted from zero. step(5) and step(10) cross
  // a block border, while step(2) and step(4) lie inside the first block and must be equal.
  EXPECT_GT(step(5), step(4));
  EXPECT_GT(step(10), step(9));
  EXPECT_EQ(step(2), step(4));

  // Only six stats are set. The attack type keeps its default, and the last row must turn even
  // that into text.
  unit_stat stat;
  (void)stat.set_origin_attack(1234567);
  (void)stat.set_origin_defence(999);
  (void)stat.set_origin_attack_speed(1.46);
  (void)stat.set_origin_critical_prob(0.1234);
  (void)stat.set_origin_critical_ratio(1.5);
  (void)stat.set_origin_move_speed(349.6);
  ASSERT_TRUE(group->set_info(&stat));
  const auto value = [&](std::size_t in_row) { return group->rows()[in_row]->txt_value()->text(); };
  EXPECT_EQ(value(0), "845,594") << "1,234,567 / 1.46 rounded half up";
  EXPECT_EQ(value(1), "1,234,567");
  EXPECT_EQ(value(2), "999");
  // 1.46 is shown with one decimal and the unit for seconds. The row above still divides by the
  // full 1.46, not by the shown 1.5.
  EXPECT_EQ(value(6), "1.5초");
  // The ratio row comes before the probability row. Both are stored as fractions: 1.5 gives 150%,
  // and 0.1234 gives 12.3% with one decimal.
  EXPECT_EQ(value(7), "150%");
  EXPECT_EQ(value(8), "12.3%");
  EXPECT_EQ(value(10), "350");
  EXPECT_EQ(value(12), "적 하나를 공격") << "the attack type's text, never a number";

  // A null record is refused with false before any row is changed.
  EXPECT_FALSE(group->set_info(nullptr));
  EXPECT_EQ(value(1), "1,234,567") << "a missing record keeps the values";
  group->dispose();
}

TEST_F(pet_card_widgets, dps_is_attack_over_speed_and_zero_without_speed) {
  struct row {
    double attack, speed, dps;
  };
  // 5 / 2 is 2.5 and 1001 / 2 is 500.5, both exact in a double, so they fix the rounding at the
  // half: 3 and 501, where rounding to even would give 2 and 500. 1000 / 1.5 is 666.67 and gives
  // 667.
  for (const row& r : {row{1000, 1.5, 667}, row{5, 2, 3}, row{1001, 2, 501}}) {
    unit_stat stat;
    (void)stat.set_origin_attack(r.attack);
    (void)stat.set_origin_attack_speed(r.speed);
    EXPECT_EQ(stat_group::row_value(stat, 9998), r.dps) << r.attack << " / " << r.speed;
  }
  // The same value formats differently by stat index. For 9997 the number picks a text, and a
  // number without one, such as 9, gives an empty string.
  EXPECT_EQ(stat_item::str_value(9998, 1234567), "1,234,567");
  EXPECT_EQ(stat_item::str_value(9997, 4), "적 전체 공격");
  EXPECT_EQ(stat_item::str_value(9997, 9), "");
}

struct ability_case {
  int pet;
  int star;
  // needs and reached run in parallel with one entry per visible line. Hidden lines are left out
  // of both.
  std::vector<int> needs;     // stars each shown line needs, in order
  std::vector<bool> reached;  // reached or not, per shown line
  bool special;               // note and button shown
};

TEST_F(pet_card_widgets, ability_lines_follow_grades_and_stars) {
  auto group = ability_group::create(atlas_, "card/symbol/star", "card/btn_ability", 425, 16);
  stage_->add_child(group);
  // The group holds four lines however many abilities a pet has, and hides those it does not need.
  ASSERT_EQ(group->items().size(), 4u);
  // One group serves all the cases in turn, so each must undo the last: going from pet 19 to pet 0
  // hides one of four lines, and pet 13 must hide the note and button that pet 0 showed.
  for (const ability_case& c : {
           ability_case{19, 3, {1, 3, 4, 5}, {true, true, false, false}, true},
           ability_case{19, 5, {1, 3, 4, 5}, {true, true, true, true}, true},
           ability_case{0, 3, {3, 4, 5}, {true, false, false}, true},
           ability_case{13, 4, {3, 4, 5}, {true, true, false}, false},
       }) {
    const auto data = pet_manager::getInstance().get_data(c.pet);
    ASSERT_TRUE(data);
    ASSERT_TRUE(group->set_info(c.star, data.get()));
    std::vector<int> needs;
    std::vector<bool> reached;
    // The first line starts right below the title, and each later one at the previous line's y
    // plus its text height. Hidden lines add nothing, so they must leave no gap.
    double last_bottom = ability_group::TITLE_HEIGHT;
    for (const auto& item : group->items()) {
      if (!item->visible()) continue;
      needs.push_back(item->need_star());
      reached.push_back(item->is_reached());
      EXPECT_DOUBLE_EQ(item->y(), last_bottom) << "each line directly under the previous one";
      EXPECT_FALSE(item->txt_desc()->text().empty());
      last_bottom = item->y() + item->text_height();
    }
    EXPECT_EQ(needs, c.needs) << "pet " << c.pet;
    EXPECT_EQ(reached, c.reached) << "pet " << c.pet << " at " << c.star;
    EXPECT_EQ(group->txt_special()->visible(), c.special) << c.pet;
    ASSERT_TRUE(group->btn_special());
    EXPECT_EQ(group->btn_special()->visible(), c.special) << c.pet;
  }
  EXPECT_EQ(group->txt_title()->text(), "능력");
  EXPECT_FALSE(group->set_info(5, nullptr));
  // The last case was pet 13, so the index still reads 13 after the refused call.
  EXPECT_EQ(group->pet_index(), 13) << "no record leaves the widget as it was";
  group->dispose();
}

TEST_F(pet_card_widgets, reinforcement_special_abilities_alone_show_the_note_and_the_button_opens_nothing_unjoined) {
  // Built by hand because pet 13 shows no note with its loaded data, as the test above checks. The
  // special record added next is then the only possible cause of the note.
  auto data = std::make_shared<vesk::obj::pet::logic::data::pet_data>();
  ASSERT_TRUE(data->load(nlohmann::json{
      {"i", 13}, {"g", 3}, {"ab3_i", 158}, {"ab3_r", 0.2}, {"ab3_p", 1}, {"ab3_d", -1}, {"ab3_c", -1}, {"sk_i", 32}}));
  // The record names the same pet, 13, and fills only the abilities tied to reinforcement, here at
  // level 10. The group must show its note for these alone.
  ASSERT_TRUE(data->load_special_ability(nlohmann::json{{"p_i", 13},
                                                        {"r_ab1_i", 309},
                                                        {"r_ab1_r", 0.1},
                                                        {"r_ab1_p", 1},
                                                        {"r_ab1_d", -1},
                                                        {"r_ab1_c", -1},
                                                        {"r_ab1_l", 10}}));
  // The pointer is tested before the list behind it, so a record that was not loaded fails the
  // check and does not crash the test.
  ASSERT_TRUE(data->special_ability_using_reinforcement_lv() &&
              !data->special_ability_using_reinforcement_lv()->empty());
  auto group = ability_group::create(atlas_, "card/symbol/star", "card/btn_ability", 390, 16);
  group->set_position(100, 100);
  stage_->add_child(group);
  ASSERT_TRUE(group->set_info(1, data.get()));
  EXPECT_TRUE(group->txt_special()->visible());
  ASSERT_TRUE(group->btn_special()->visible());
  // The button opens its window only through the join of the card's window: alone, nothing.
  tap(*group->btn_special());
  // Time is run on so that a window opened by the tap would have been registered by the check
  // below.
  run(700);
  EXPECT_FALSE(registered(vesk::common_lib::popup::popup_enums::POPUP_PET_SPECIAL_ABILITY));
  EXPECT_EQ(effect_plays(), 0) << "the special-ability button plays no sound";
  group->dispose();
}

TEST_F(pet_card_widgets, star_row_fills_the_first_n_and_ignores_zero) {
  auto stars = card_obj::star_group_include_empty::create(atlas_, "card/star", "card/star_empty");
  ASSERT_EQ(stars->stars().size(), 5u);
  // Counts filled stars without regard to their place. The checks on stars 2 and 3 then show that
  // a count of 3 fills indexes 0 to 2.
  const auto filled = [&] {
    int n = 0;
    for (std::size_t i = 0; i < 5; ++i) n += stars->is_filled(i) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(filled(), 0);
  ASSERT_TRUE(stars->set_count(3));
  EXPECT_EQ(filled(), 3);
  EXPECT_TRUE(stars->is_filled(2));
  EXPECT_FALSE(stars->is_filled(3));
  // Zero is refused and leaves the three stars standing, so the row cannot be emptied this way.
  EXPECT_FALSE(stars->set_count(0));
  EXPECT_EQ(filled(), 3) << "below one star the row stays";
  // Too high a count is accepted and cut to the row's length: 7 fills all five stars.
  ASSERT_TRUE(stars->set_count(7));
  EXPECT_EQ(filled(), 5);
  // Without an atlas, create still returns an object, only with no stars in it, so the caller gets
  // no null pointer.
  EXPECT_TRUE(card_obj::star_group_include_empty::create(nullptr, "card/star", "card/star_empty")->stars().empty());
}

TEST_F(pet_card_widgets, skill_line_names_the_skill_and_hides_without_one) {
  vesk::test::install_unit_providers();  // the skill records behind the texts
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
  auto skill = card_obj::skill_desc::create(atlas_, "card/symbol/skill", 390, 16);
  // The swordswoman Devi (48) strikes with the dragon's claw.
  const auto data = pet_manager::getInstance().get_data(48);
  ASSERT_TRUE(data && data->base_stat());
  ASSERT_TRUE(skill->set_info(data->base_stat()));
  EXPECT_TRUE(skill->visible());
  EXPECT_EQ(skill->txt_name()->text(), "스킬 '용의 발톱'");
  EXPECT_EQ(skill->txt_desc()->text(), "- 용의 발톱으로 적을 할퀴어 마법 공격력의 100%만큼 피해를 줍니다.");
  // A copy, so that the changed ratio does not reach the pet's own record, which other tests in
  // the same process may read. The text must follow the stats passed in: 0.25 gives 25%.
  auto stronger = *data->base_stat();
  stronger.set_skill_ratio(0.25);
  ASSERT_TRUE(skill->set_info(&stronger));
  EXPECT_EQ(skill->txt_desc()->text(), "- 용의 발톱으로 적을 할퀴어 마법 공격력의 25%만큼 피해를 줍니다.")
      << "the ratio of the stats given";
  // A skill index of -1 means no skill. That is a valid input, so set_info returns true and hides
  // the line, while a null record returns false.
  auto no_skill = *data->base_stat();
  no_skill.set_skill_index(-1);
  EXPECT_TRUE(skill->set_info(&no_skill));
  EXPECT_FALSE(skill->visible());
  EXPECT_FALSE(skill->set_info(nullptr));
}

// Every pet's card names that pet's own skill: the skills named after a pet on their
// pet's card, and no card naming another pet (as "미우의 …" once stood on Devi's card).
TEST_F(pet_card_widgets, every_pet_card_names_its_own_skill_and_no_other_pet) {
  vesk::test::install_unit_providers();
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  auto& pets = pet_manager::getInstance();
  std::vector<std::string> names;
  // Covers pets 0 to 64. The ASSERT ends the test at the first missing record, so names[i] is
  // always the name of pet i.
  for (int i = 0; i < 65; ++i) {
    const auto data = pets.get_data(i);
    ASSERT_TRUE(data) << i;
    names.push_back(lang.get_text_using_str(data->name()));
  }
  struct own {
    int pet;
    const char* skill;
  };
  // Holds the bare skill names, and the check adds the prefix and quotes: "용의 발톱" becomes "스킬 '용의
  // 발톱'". The order does not matter, since each entry carries its pet index.
  const own owned[] = {
      {1, "파이어볼"},         {4, "포치의 보호막"},  {14, "론"},          {17, "미우의 치유"},
      {28, "켄지의 일격"},     {29, "신디의 노래"},   {35, "로니의 축복"}, {37, "라비엔의 빛"},
      {38, "포비 유령 소환"},  {41, "카이의 광폭화"}, {46, "노아의 기도"}, {47, "조의 연타"},
      {49, "릴리의 뇌격"},     {53, "모에"},          {55, "라임의 독"},   {56, "펌키의 장난"},
      {57, "카리브의 지름길"}, {58, "라라의 보호막"}, {59, "제니의 노래"}, {60, "곤의 박치기"},
      {62, "키아나의 포섭"},   {64, "로이드의 검"},   {48, "용의 발톱"},
  };
  auto line = card_obj::skill_desc::create(atlas_, "card/symbol/skill", 390, 16);
  // Fills the one shared line and returns both its texts. The newline keeps a match from running
  // from the name into the description. EXPECT is used because a gtest ASSERT cannot stand in a
  // function that returns a value.
  const auto text_of = [&](int in_pet) {
    EXPECT_TRUE(line->set_info(pets.get_data(in_pet)->base_stat()));
    EXPECT_TRUE(line->visible()) << in_pet << " has a skill";
    return line->txt_name()->text() + "\n" + line->txt_desc()->text();
  };
  // text_of is called here only to fill the line. Its returned text is not needed, as the name is
  // read from the widget.
  for (const auto& o : owned) {
    text_of(o.pet);
    EXPECT_EQ(line->txt_name()->text(), std::string("스킬 '") + o.skill + "'") << names[o.pet];
  }
  for (int i = 0; i < 65; ++i) {
    const std::string text = text_of(i);
    for (int other = 0; other < 65; ++other) {
      // Pets that share a name are skipped along with the pet itself, or a card rightly naming its
      // own pet would count as naming the other one.
      if (other == i || names[other] == names[i]) continue;
      // A name counts only with a particle after it, since a short name alone could turn up inside
      // an ordinary word. The form ending in a quote catches a name at the very end of the quoted
      // skill name, where no space follows.
      for (const char* particle : {"의 ", "의'", "가 ", "이 "}) {
        EXPECT_EQ(text.find(names[other] + particle), std::string::npos)
            << names[i] << "'s card names " << names[other] << ": " << text;
      }
    }
  }
}

}  // namespace
