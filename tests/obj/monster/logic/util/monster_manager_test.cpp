// The monster service: kind checks, lookups, the stat a summon takes from its maker
// and the random boss for summons.
#include "obj/monster/logic/util/monster_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "obj/team/data/unit_index_lv_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/clock.h"
#include "support/test_window.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::obj::monster::logic::data::local_data;
using vesk::obj::monster::logic::util::monster_manager;
using json = nlohmann::json;

// These tests run on the shipped table unless they load their own. The table is cleared on both
// sides so that such a load does not leak into the next test.
class monster_service : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    local_data::getInstance().clear();
  }
  void TearDown() override { local_data::getInstance().clear(); }
  monster_manager& manager = monster_manager::getInstance();
};

TEST_F(monster_service, kind_checks) {
  struct summon_case {
    int type;
    int index;
    bool enable;
  };
  // Index 10 passes with type 1 and fails with types 3 and 2, so there the type decides. Indexes
  // 24, 68, 33 and 66 are refused by index. A type of -1 does not refuse on its own, as index 9
  // shows.
  for (const auto& c :
       {summon_case{1, 10, true}, summon_case{3, 10, false}, summon_case{2, 10, false}, summon_case{-1, 24, false},
        summon_case{0, 68, false}, summon_case{0, 33, false}, summon_case{0, 66, false}, summon_case{-1, 9, true}})
    EXPECT_EQ(manager.is_summon_enable(c.type, c.index), c.enable) << c.type << "/" << c.index;
  // Both arguments have to fit: unit type 2 and a bursting index such as 16. The next two lines
  // break one condition each.
  EXPECT_TRUE(manager.is_boom_type(2, 16));
  EXPECT_FALSE(manager.is_boom_type(5, 16));
  EXPECT_FALSE(manager.is_boom_type(2, 15));
  EXPECT_TRUE(manager.is_boss_type(1));
  // Types 1 and 3 both count as bosses. Type 2, the dragon, is a group of its own and does not.
  EXPECT_TRUE(manager.is_boss_type(3));
  EXPECT_FALSE(manager.is_boss_type(2));
  EXPECT_TRUE(manager.is_dragon_type(2));
  EXPECT_TRUE(manager.is_drooby(65));
  EXPECT_FALSE(manager.is_drooby(63));
  EXPECT_TRUE(manager.is_expedition_monster(71));
  EXPECT_FALSE(manager.is_expedition_monster(69));
}

TEST_F(monster_service, lookups_over_the_shipped_table) {
  EXPECT_EQ(manager.get_name(0), "볼");
  EXPECT_EQ(manager.file_name(3), "monster_soul_light");
  EXPECT_TRUE(manager.is_boss(14));
  EXPECT_FALSE(manager.is_boss(0));
  const std::string path = manager.file_path(0, "monster_ball");
  // Only the tail is compared, because the root folder depends on where the resources lie.
  EXPECT_TRUE(path.ends_with("images/skeleton/monster/monster_ball.skel")) << path;
  // Neither index has a row. The lookups must answer null, an empty text or false, so callers can
  // pass an unchecked index.
  for (int missing : {-1, 73}) {
    EXPECT_FALSE(manager.get_data(missing));
    EXPECT_EQ(manager.get_name(missing), "");
    EXPECT_EQ(manager.get_pic(missing), "");
    EXPECT_EQ(manager.get_pic_big(missing), "");
    EXPECT_FALSE(manager.is_boss(missing));
  }
}

TEST_F(monster_service, summon_stat_is_the_makers_current_stat_times_the_ratios) {
  vesk::obj::unit::stat::unit_base_stat base;
  // The row's attack values must not show up in the summon's stat. Attack speed 1.7 and move speed
  // 250 are what it contributes.
  ASSERT_TRUE(base.load(json{{"i", 0}, {"b_a", 10}, {"l_a", 1}, {"a_s", 1.7}, {"m", 250}, {"r", 0}, {"p_t", 0}}));
  vesk::obj::unit::stat::unit_stat maker;
  maker.set_origin_attack(1000);
  maker.set_origin_skill_attack(400);
  maker.set_origin_defence(300);
  maker.set_origin_skill_defence(200);
  maker.set_origin_hp(5000);
  // The ratios stand in the order attack, skill attack, defence, skill defence, hp. So attack is
  // 1000 * 0.5 = 500, skill attack 400 * 0.25 = 100 and hp 5000 * 0.3 = 1500. The two speeds come
  // from the base row unscaled.
  auto stat = manager.make_stat_using_unit(&base, &maker, 0.5, 0.25, 1, 0.5, 0.3);
  ASSERT_TRUE(stat);
  EXPECT_DOUBLE_EQ(stat->origin_attack(), 500);
  EXPECT_DOUBLE_EQ(stat->origin_skill_attack(), 100);
  EXPECT_DOUBLE_EQ(stat->origin_defence(), 300);
  EXPECT_DOUBLE_EQ(stat->origin_skill_defence(), 100);
  EXPECT_DOUBLE_EQ(stat->origin_hp(), 1500);
  EXPECT_DOUBLE_EQ(stat->origin_attack_speed(), 1.7);
  EXPECT_DOUBLE_EQ(stat->origin_move_speed(), 250);
  // Base row and maker are both required, and a null in either place gives no stat.
  EXPECT_FALSE(manager.make_stat_using_unit(nullptr, &maker, 1, 1, 1, 1, 1));
  EXPECT_FALSE(manager.make_stat_using_unit(&base, nullptr, 1, 1, 1, 1, 1));
}

TEST_F(monster_service, random_boss_for_summons) {
  // The fixed seed makes the 200 draws the same on every run, so the count of different bosses
  // below cannot fail by chance.
  vesk::platform::seed_random(7);
  std::set<int> drawn;
  for (int n = 0; n < 200; ++n) drawn.insert(manager.random_boss_index_for_summon(false));
  for (int index : drawn) {
    EXPECT_TRUE(manager.is_boss(index)) << index;
    EXPECT_NE(index, 24);
    // The draw and the summon check must agree: a boss that is_summon_enable refuses may not be
    // drawn.
    EXPECT_TRUE(manager.is_summon_enable(manager.get_data(index)->type(), index)) << index;
  }
  // More than three different bosses show that the draw really varies and does not fall back to
  // one fixed boss.
  EXPECT_GT(drawn.size(), 3u);

  // Only a special boss and the Martin king: nothing summonable without the flag.
  ASSERT_TRUE(
      local_data::getInstance().load_text(json::array({json{{"i", 0}, {"t", 3}}, json{{"i", 1}, {"t", 0}}}).dump()));
  // The two loaded rows have type 3 and type 0, so no boss can be summoned. The draw then answers
  // a fixed index instead of failing on an empty choice.
  EXPECT_EQ(manager.random_boss_index_for_summon(true), monster_manager::FALLBACK_SUMMON_BOSS);
}

TEST_F(monster_service, monster_card_opens_for_a_valid_monster_only) {
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  // The popup manager is shared between tests, so leftovers would spoil the comparison of the open
  // popups.
  popups.clear();
  // The monster card's own window is not installed here: a plain window stands in for it.
  const auto as_test_window = vesk::test::test_window::make_kind_as_test_window(4);
  // A 0 as the second argument, a negative index and an empty list are each refused, and the check
  // below shows that nothing was opened on the way.
  EXPECT_FALSE(manager.show_brief_popup(3, 0));
  EXPECT_FALSE(manager.show_brief_popup(-1, 5));
  EXPECT_FALSE(manager.show_brief_popup_using_vec({}));
  EXPECT_TRUE(popups.show_popup_index_vec().empty());
  EXPECT_TRUE(manager.show_brief_popup(3, 7));
  // The list holds the popup kind, the same 4 the test window was registered for, and not the
  // monster index.
  EXPECT_EQ(popups.show_popup_index_vec(), (std::vector<unsigned>{4}));
  popups.clear();
}

}  // namespace
