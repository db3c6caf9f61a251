// The five skill tables: load order, how a skill row is completed from its use type's
// row, the shop rows' conditions and equip types, the shipped content's fixed rows.
#include <gtest/gtest.h>

#include <string>

#include "conf.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

namespace sk = vesk::contents::skill::logic;

namespace {

// Empties the monster table and the five skill tables. They are singletons, so rows from one test
// would otherwise still be there in the next.
void clear_tables() {
  vesk::obj::monster::logic::data::local_data::getInstance().clear();
  ::vesk::obj::unit::skill_record::active_data::local_data::getInstance().clear();
  ::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().clear();
  ::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().clear();
  ::vesk::obj::unit::skill_record::local_data::getInstance().clear();
  ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
}

class skill_tables : public ::testing::Test {
 protected:
  // Configuration, language and tables are all global state. The language is set before any table
  // is loaded because the tests compare finished names and descriptions as text.
  void SetUp() override {
    vesk::conf::clear();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    clear_tables();
  }
  // Clearing the configuration as well keeps a mode chosen by one test, such as MODE_LOCAL, from
  // changing the pictures in the next.
  void TearDown() override {
    clear_tables();
    vesk::obj::monster::logic::data::local_data::getInstance().clear();
    vesk::conf::clear();
  }
  // The shipped tables in the start-up order.
  static void load_shipped() {
    // Each table comes after the ones its rows point into: monsters first, then the three use-type
    // tables, then the skills completed from them, and last the shop rows, whose equip types
    // depend on the skills. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(vesk::obj::monster::logic::data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::active_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
  }
};

TEST_F(skill_tables, shipped_rows_keep_their_fixed_values) {
  load_shipped();
  auto& m = sk::skill_manager::getInstance();
  // The skill table may grow beyond index 116, but the three sizes below are exact, so adding a
  // row to one of those tables means changing its number here.
  EXPECT_GE(::vesk::obj::unit::skill_record::local_data::getInstance().max_index(), 116);
  EXPECT_EQ(::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().item_size(), 12);
  EXPECT_EQ(::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().item_size(), 19);
  EXPECT_EQ(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().item_size(), 43);

  // Every row sits at its own "i".
  for (int32_t i : ::vesk::obj::unit::skill_record::local_data::getInstance().index_vec())
    EXPECT_EQ(m.get_data(i)->index(), uint32_t(i));

  const auto poison = m.get_data(0);
  EXPECT_FALSE(poison->name().empty());
  EXPECT_EQ(poison->action_type(), ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUB);
  EXPECT_EQ(poison->object_type(), ::vesk::obj::unit::skill_record::skill_enum::OBJECT_TYPE_ETC);
  EXPECT_EQ(poison->target_team(), ::vesk::obj::unit::skill_record::skill_enum::TARGET_TEAM_ENEMY);
  EXPECT_EQ(poison->buff_index(), 0);
  EXPECT_EQ(poison->obj_filename(), "skill_poison_wind");

  const auto shock = m.get_data(1);
  EXPECT_EQ(shock->trigger_type(), ::vesk::obj::unit::skill_record::skill_enum::TRIGGER_TYPE_BULLET);
  EXPECT_EQ(shock->obj_filename(), "");  // "-" in the table
  EXPECT_EQ(shock->buff_index(), 2);

  const auto heal = m.get_data(4);
  EXPECT_EQ(heal->action_type(), ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_HEAL);
  EXPECT_EQ(heal->target_team(), ::vesk::obj::unit::skill_record::skill_enum::TARGET_TEAM_MY);
  EXPECT_DOUBLE_EQ(heal->offset_x(), -88);
  EXPECT_DOUBLE_EQ(heal->offset_y(), 90);
  EXPECT_EQ(heal->position(), ::vesk::obj::unit::skill_record::skill_enum::POSITION_TOP);
  EXPECT_EQ(heal->buff_index(), 9);

  // For a passive skill the ability index is not in the skill row itself; it comes from the
  // passive row that the skill points to.
  EXPECT_EQ(m.get_data(9)->use_type(), ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_PASSIVE);
  EXPECT_EQ(m.get_data(9)->ability_index(), 111);
  // Skill 12 shares its name with skill 8 and shows picture 8, so an icon index need not equal the
  // skill's own index.
  EXPECT_EQ(m.get_data(12)->name(), m.get_data(8)->name());
  EXPECT_EQ(m.get_data(12)->icon_index(), 8);
  EXPECT_EQ(m.get_data(14)->monster_data()->monster_index(), 48);
  // A monster skill is named after its monster.
  const auto monster = vesk::obj::monster::logic::util::monster_manager::getInstance().get_data(48);
  // The pointer is checked with ASSERT because the next line reads the monster's name through it.
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(m.get_data(14)->name(), monster->name() + " 소환");
  EXPECT_EQ(m.get_data(26)->icon_file_path(), "");
  EXPECT_EQ(m.get_data(41)->action_type(),
            ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUB);  // through active row 22
  EXPECT_EQ(m.get_data(24)->action_type(), ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_SUMMON);
  EXPECT_EQ(m.get_data(39)->is_passive_slot_only(), true);

  // Shop rows: the given ones and their derived equip types.
  const auto row0 = m.get_skill_hero_data(0);
  // Shop rows and skills are numbered separately: shop row 0 sells skill 10. get_skill_hero_data
  // takes the row number, get_skill_hero_data_using_skill_index the skill number.
  EXPECT_EQ(row0->skill_index(), 10);
  EXPECT_DOUBLE_EQ(row0->cost(), 400);
  EXPECT_DOUBLE_EQ(row0->cost_inc(), 80);
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(row0->buy_condition_vec().size(), 1u);
  EXPECT_EQ(row0->buy_condition_vec()[0].count(), 1500);
  EXPECT_EQ(row0->equip_type(), ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_NORMAL);
  // A shop row without conditions gives an empty vector, so callers can loop over it without a
  // special case.
  EXPECT_EQ(m.get_skill_hero_data(5)->buy_condition_vec().size(), 0u);
  EXPECT_EQ(m.get_skill_hero_data(16)->equip_type(), ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE);
  const auto asmo = m.get_skill_hero_data(23);
  EXPECT_EQ(asmo->equip_type(), ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_MONSTER_SKILL);
  EXPECT_EQ(asmo->cost_type(), 4);
  EXPECT_TRUE(asmo->need_material());
  EXPECT_EQ(asmo->need_material_count_inc(), 2);
  // Skill 39 was seen above to be for the passive slot only, and that turns the plain passive
  // equip type into PASSIVE_ONLY.
  EXPECT_EQ(m.get_skill_hero_data_using_skill_index(39)->equip_type(),
            ::vesk::obj::unit::skill_record::skill_enum::EQUIP_TYPE_PASSIVE_ONLY);
  // Resetting refunds less than its 1,000-star-stone fee: the basic skill is cheaper.
  const auto basic = m.get_skill_hero_data(12);
  EXPECT_EQ(basic->cost_type(), 1);
  EXPECT_LT(basic->cost(), 1000);
  EXPECT_TRUE(m.is_active_skill(basic->skill_index()));

  // Every named skill has a record, and every record a name.
  for (uint32_t i : {::vesk::obj::unit::skill_record::skill_enum::INDEX_POISON_WIND,
                     ::vesk::obj::unit::skill_record::skill_enum::INDEX_MAKE_SLIME,
                     ::vesk::obj::unit::skill_record::skill_enum::INDEX_MONSTER_BALL,
                     ::vesk::obj::unit::skill_record::skill_enum::INDEX_PET_ROID})
    EXPECT_NE(m.get_data(int32_t(i)), nullptr);
  // Monster skills are left out because their name is built from the monster's record, as checked
  // for skill 14 above.
  for (int32_t i : ::vesk::obj::unit::skill_record::local_data::getInstance().index_vec())
    if (m.get_data(i)->use_type() != ::vesk::obj::unit::skill_record::skill_enum::USE_TYPE_MONSTER_SKILL) {
      EXPECT_FALSE(m.get_data(i)->name().empty()) << i;
    }
}

TEST_F(skill_tables, skill_rows_complete_from_their_use_type_row) {
  // The values differ from the defaults where possible, so a copied field can be told from an
  // untouched one: for example o_x is 3.5 and pos is 2, which must come out as offset 3.5 and the
  // bottom position.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::active_data::local_data::getInstance().load_text(
      R"([{"i":0,"f_n":"-","at":0,"o_t":1,"tr_t":0,"sh_t":-1,"t_tm":1,"att":0,"o_x":3.5,"o_y":-2,"pos":2,"b_i":-1}])"));
  ASSERT_TRUE(::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().load_text(
      R"([{"i":0,"a_i":361,"o_p":1}])"));
  ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().load_text(
      R"([{"i":0,"m_i":7,"h_r":1.3,"l_h":0.01,"bm_t":0,"bm_c":0}])"));
  // The monster row with i 7 is preceded by seven nulls, so it sits at array position 7, the index
  // that m_i names in the row above. Null rows do not make the load fail.
  ASSERT_TRUE(vesk::obj::monster::logic::data::local_data::getInstance().load_text(
      R"([null,null,null,null,null,null,null,{"i":7,"n":"MONSTER_SKELETON_ARCHER","n_s_t":1}])"));
  // Each row takes another path through u_t and u_t_i: active, passive, monster, a use type that
  // does not exist, and an active row 9 that was not loaded. The load still returns true with the
  // last two in it.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_text(R"([
    {"i":0,"n":"SKILL_POISON_WIND","d":"-","i_n":5,"u_t":0,"u_t_i":0},
    {"i":1,"n":"SKILL_POISON_WIND","i_n":-1,"u_t":1,"u_t_i":0},
    {"i":2,"n":"-","d":"-","i_n":1,"u_t":2,"u_t_i":0},
    {"i":3,"n":"SKILL_POISON_WIND","i_n":3,"u_t":7,"u_t_i":0},
    {"i":4,"n":"SKILL_POISON_WIND","i_n":3,"u_t":0,"u_t_i":9}])"));
  auto& m = sk::skill_manager::getInstance();

  const auto active = m.get_data(0);
  EXPECT_EQ(active->action_type(), ::vesk::obj::unit::skill_record::skill_enum::ACTION_TYPE_ATTACK);
  EXPECT_EQ(active->attribute(), ::vesk::obj::unit::skill_record::skill_enum::ATTRIBUTE_FIREBALL);
  EXPECT_DOUBLE_EQ(active->offset_x(), 3.5);
  EXPECT_EQ(active->position(), ::vesk::obj::unit::skill_record::skill_enum::POSITION_BTM);
  EXPECT_EQ(active->obj_filename(), "");
  // The picture path is built from the row's i_n, so 5 gives 5.png below the configured base
  // address.
  EXPECT_EQ(active->icon_file_path(), vesk::conf::cdnurl() + "images/overview_img/skill/5.png");

  const auto passive = m.get_data(1);
  EXPECT_EQ(passive->ability_index(), 361);
  // The flag comes from o_p 1 in the passive row; the skill row has no such key.
  EXPECT_TRUE(passive->is_passive_slot_only());
  EXPECT_EQ(passive->icon_file_path(), "");  // no picture outside a test build

  const auto monster = m.get_data(2);
  // The skill row itself gives "-" for both texts, so name and description are built from the name
  // of monster 7.
  EXPECT_EQ(monster->name(), "스켈레톤 궁수 소환");
  EXPECT_EQ(monster->desc(), "스켈레톤 궁수를 불러내 함께 싸웁니다.");
  // The ratio 1.3 and its increase 0.01 from h_r and l_h are answered for ability 4. Ability 5 has
  // no value in this row and reads 0, not -1.
  EXPECT_DOUBLE_EQ(monster->monster_data()->get_ratio(4), 1.3);
  EXPECT_DOUBLE_EQ(monster->monster_data()->get_inc_ratio(4), 0.01);
  EXPECT_DOUBLE_EQ(monster->monster_data()->get_ratio(5), 0);
  EXPECT_FALSE(monster->monster_data()->need_material());  // count 0

  // An unknown use type keeps the row, without picture or copied fields.
  const auto unknown = m.get_data(3);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->use_type(), 7);
  // The row asks for picture 3, but an unknown use type drops it to -1, while the row with the
  // missing active record below keeps its 3.
  EXPECT_EQ(unknown->icon_index(), -1);
  EXPECT_EQ(unknown->icon_file_path(), "");
  // A missing use-type row leaves the defaults and keeps the picture.
  const auto orphan = m.get_data(4);
  // Nothing could be copied from active row 9, so the action type stays at its default of -1.
  EXPECT_EQ(orphan->action_type(), -1);
  EXPECT_EQ(orphan->icon_index(), 3);
}

TEST_F(skill_tables, a_test_build_gives_a_row_without_picture_picture_zero) {
  // The mode has to be chosen after SetUp, which clears the configuration, and it is chosen before
  // the row is loaded.
  ASSERT_TRUE(vesk::conf::select_mode(vesk::conf::MODE_LOCAL));
  ASSERT_TRUE(
      ::vesk::obj::unit::skill_record::local_data::getInstance().load_text(R"([{"i":0,"i_n":-1,"u_t":1,"u_t_i":0}])"));
  // The same i_n of -1 gave an empty path in the test above, where no mode was selected.
  EXPECT_EQ(sk::skill_manager::getInstance().get_data(0)->icon_index(), 0);
}

TEST_F(skill_tables, shop_rows_read_conditions_equip_types_and_first_seller) {
  ASSERT_TRUE(::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().load_text(
      R"([{"i":0,"a_i":194,"o_p":0},{"i":1,"a_i":361,"o_p":1}])"));
  // Skill 0 is active, 1 an ordinary passive, 2 a passive for the passive slot only and 3 a
  // monster skill whose monster row 0 was never loaded.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_text(R"([
    {"i":0,"u_t":0,"u_t_i":0},{"i":1,"u_t":1,"u_t_i":0},{"i":2,"u_t":1,"u_t_i":1},{"i":3,"u_t":2,"u_t_i":0}])"));
  // Rows 0 and 1 test the condition pairs, rows 2 and 3 the remaining equip types, row 4 sells a
  // skill that does not exist, and row 5 sells skill 0 a second time.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_text(R"([
    {"i":0,"s_i":0,"b_c1":1,"b_v1":0,"b_c2":1,"b_v2":500},
    {"i":1,"s_i":1,"b_c1":-1,"b_v1":5,"b_c2":2,"b_v2":3.9},
    {"i":2,"s_i":2},
    {"i":3,"s_i":3},
    {"i":4,"s_i":9},
    {"i":5,"s_i":0,"c":7}])"));
  auto& m = sk::skill_manager::getInstance();
  const auto first = m.get_skill_hero_data(0);
  // The pair with type 1 and value 0 is dropped, so element 0 is the second pair, with 500.
  ASSERT_EQ(first->buy_condition_vec().size(), 1u);
  EXPECT_EQ(first->buy_condition_vec()[0].type(), 1);
  EXPECT_EQ(first->buy_condition_vec()[0].count(), 500);
  const auto second = m.get_skill_hero_data(1);
  ASSERT_EQ(second->buy_condition_vec().size(), 1u);
  // The first pair is dropped for its type -1 although its value is 5. The value 3.9 of the second
  // is cut to 3, not rounded to 4.
  EXPECT_EQ(second->buy_condition_vec()[0].count(), 3);
  EXPECT_DOUBLE_EQ(second->cost(), -1);  // absent keys read -1

  // Pairs a shop row with the equip type it must derive. Row 0 sells an active skill and gives 0,
  // row 1 a passive gives 2, row 2 a slot-only passive gives 3, row 3 a monster skill gives 1, and
  // row 4 has no skill to derive from and gives -1.
  struct want {
    int row, equip_type;
  };
  for (const want w : {want{0, 0}, want{1, 2}, want{2, 3}, want{3, 1}, want{4, -1}})
    EXPECT_EQ(m.get_skill_hero_data(w.row)->equip_type(), w.equip_type) << w.row;
  // The monster skill has no monster row: no material.
  EXPECT_FALSE(m.get_skill_hero_data(3)->need_material());
  EXPECT_EQ(m.get_skill_hero_data(3)->need_material_count(), 0);

  EXPECT_EQ(m.get_skill_hero_data_using_skill_index(0)->index(), 0);  // the lower of two sellers
  // Shop row 5 exists but no row sells skill 5, so a null here proves that the search goes by
  // skill index and not by row.
  EXPECT_EQ(m.get_skill_hero_data_using_skill_index(5), nullptr);
  // A negative index is answered with null by both lookups.
  EXPECT_EQ(m.get_skill_hero_data_using_skill_index(-1), nullptr);
  EXPECT_EQ(m.get_skill_hero_data(-1), nullptr);
}

}  // namespace
