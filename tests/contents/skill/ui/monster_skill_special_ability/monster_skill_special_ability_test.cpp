// The special abilities of a monster skill (kind 124): one line per ability with its
// unlock level, the reached ones in gold with a check mark.
#include "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability.h"

#include <gtest/gtest.h>

#include <string>

#include "contents/skill/ui/skill_screens_fixture.h"
#include "logic/ability/ability_stat_lv_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "platform/display/image.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using contents::skill::ui::monster_skill_special_ability::monster_skill_special_ability;

// These tests open the special ability window for a monster skill found at run time, and compare
// its lines with the unlock levels read from that monster's data. The skill is first shown
// unlearned, then learned at the first unlock level and opened again, so the same line is seen in
// both states. The window is closed in between, and its first handle goes out of scope before the
// second is made. A skill without a monster covers the early close.
class monster_skill_special_ability_test : public skill_screens_fixture {
 public:
  // A shipped monster skill whose monster has special abilities, and their unlock levels.
  static int32_t find_skill(std::vector<int32_t>& out_levels) {
    for (int32_t s = 0; s < 200; ++s) {
      // This filter must come first: the code below dereferences the skill data, its monster and
      // the ability list without null checks.
      if (!skills().has_monster_skill_special_ability(s)) continue;
      const auto data = skills().get_data(s);
      const auto monster =
          obj::monster::logic::util::monster_manager::getInstance().get_data(data->monster_data()->monster_index());
      // Levels are appended, not replaced, so the caller passes an empty vector. Their order
      // matches the window's lines by index.
      for (const auto& a : *monster->special_ability_using_lv()) out_levels.push_back(a.enable_lv());
      return s;
    }
    return -1;
  }
};

TEST_F(monster_skill_special_ability_test, lines_are_gold_with_a_check_from_their_unlock_level_on) {
  std::vector<int32_t> levels;
  const int32_t skill = find_skill(levels);
  ASSERT_GE(skill, 0);
  ASSERT_FALSE(levels.empty());
  // The window has LINES lines at most, so further abilities are not compared.
  const int shown_lines = std::min<int>(static_cast<int>(levels.size()), monster_skill_special_ability::LINES);
  {
    auto w =
        open_kind<monster_skill_special_ability>(popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY, std::any(skill));
    ASSERT_FALSE(gone(w));
    for (int i = 0; i < shown_lines; ++i) {
      EXPECT_TRUE(shown(w->line(i).get())) << i;
      EXPECT_EQ(w->line(i)->color(), monster_skill_special_ability::COLOR_LOCKED) << "not learned: level 0";
      EXPECT_FALSE(shown(w->check(i).get()));
      // rfind with position 0 tests for a prefix; the ability text after the colon is left open.
      EXPECT_EQ(str(w->line(i)).rfind("- " + text("LEVEL") + " " + std::to_string(levels[i]) + " : ", 0), 0u)
          << str(w->line(i));
    }
    for (int i = shown_lines; i < monster_skill_special_ability::LINES; ++i) EXPECT_FALSE(shown(w->line(i).get()));
    if (shown_lines > 1) {
      EXPECT_GT(w->line(1)->parent()->y(), w->line(0)->parent()->y()) << "each line under the last";
    }
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY);
    run(700);
  }
  learn(skill, levels[0]);
  auto w = open_kind<monster_skill_special_ability>(popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY, std::any(skill));
  EXPECT_EQ(w->line(0)->color(), monster_skill_special_ability::COLOR_REACHED) << "reached at its unlock level";
  EXPECT_TRUE(shown(w->check(0).get()));
  // With equal unlock levels the second line would be reached too, so it is checked only when its
  // level is higher.
  if (shown_lines > 1 && levels[1] > levels[0]) {
    EXPECT_FALSE(shown(w->check(1).get()));
  }
  EXPECT_TRUE(capture("monster_skill_special_ability_124.png"));
}

TEST_F(monster_skill_special_ability_test, a_skill_without_a_monster_closes_at_once) {
  auto w =
      open_kind<monster_skill_special_ability>(popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY, std::any(int32_t{10}));
  EXPECT_TRUE(gone(w));
}

}  // namespace
}  // namespace vesk::popups_test
