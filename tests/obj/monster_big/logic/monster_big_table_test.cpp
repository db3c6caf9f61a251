// The big boss table: its four rows with their shared stats, the unique-ability trigger
// of all but the Bolteron giant, pictures, and lookups of indexes without a row.
#include <gtest/gtest.h>

#include "logic/lang/lang_manager.h"
#include "obj/monster_big/logic/data/local_data.h"
#include "obj/monster_big/logic/data/monster_big_data.h"
#include "obj/monster_big/logic/data/monster_big_enum.h"
#include "obj/monster_big/logic/data/monster_big_layer_data.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/display/display_object.h"

namespace {

namespace big_data = vesk::obj::monster_big::logic::data;
namespace big_util = vesk::obj::monster_big::logic::util;

// Checks the big boss table through its manager and through the table object itself. Both are
// reached as process-wide singletons, so each test begins with a cleared table and language 0, and
// clears the table again afterwards.
class monster_big_table : public ::testing::Test {
 public:
  void SetUp() override {
    // Names and descriptions depend on the chosen language, which another test may have changed.
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    big_data::local_data::getInstance().clear();
  }
  // A test may load a table of its own: the next user of the process finds the shipped
  // table again.
  void TearDown() override { big_data::local_data::getInstance().clear(); }
};

TEST_F(monster_big_table, shipped_rows_and_lookups) {
  auto& bosses = big_util::monster_big_manager::getInstance();
  // The expected values of one boss. The Dragon differs in type and hp, the Bolteron giant in its
  // skill, 107, and in having no unique ability.
  struct row {
    int index, type;
    const char* file;
    int base_hp;
    int skill;
    bool unique_ability;
  };
  for (const auto& r : {row{big_data::monster_big_enum::INDEX_TARAK, 1, "monster_big_tarak_body", 5000, 75, true},
                        row{big_data::monster_big_enum::INDEX_DRAGON, 2, "monster_big_dragon_body", 3000, 75, true},
                        row{big_data::monster_big_enum::INDEX_GULLAM, 1, "monster_big_gullam_body", 5000, 75, true},
                        row{big_data::monster_big_enum::INDEX_BOLTERON_GIANT, 1, "monster_big_bolteron_giant_body",
                            5000, 107, false}}) {
    auto record = bosses.get_data(r.index);
    ASSERT_TRUE(record) << r.index;
    EXPECT_EQ(record->index(), r.index);
    EXPECT_EQ(record->type(), r.type);
    EXPECT_EQ(record->armature_name(), r.file);
    EXPECT_FALSE(record->name().empty());
    EXPECT_FALSE(record->desc().empty());
    EXPECT_EQ(record->base_stat()->base_hp(), r.base_hp);
    EXPECT_EQ(record->base_stat()->skill_index(), r.skill);
    EXPECT_DOUBLE_EQ(record->base_stat()->move_speed(), 0);
    EXPECT_EQ(record->base_stat()->attack_type(), 1) << "derived from a positive attack";
    EXPECT_EQ(record->material_index(), -1);
    // Comparing presence with the flag catches both a missing ability and one that should not be
    // there.
    EXPECT_EQ(record->ability_data() != nullptr, r.unique_ability) << r.index;
    if (r.unique_ability) {
      EXPECT_EQ(record->ability_data()->index(), 157);
      EXPECT_DOUBLE_EQ(record->ability_data()->cooltime(), 6);
    }
    EXPECT_EQ(bosses.get_pic(r.index), record->profile_path());
    EXPECT_TRUE(record->pic_big().ends_with("overview_img/pic/monster_big/big/" + std::to_string(r.index) + ".png"));
  }
  // An index without a row gives a null record, and the text lookups give an empty string, so
  // callers need no check of their own first.
  EXPECT_FALSE(bosses.get_data(7));
  EXPECT_EQ(bosses.get_name(7), "");
  EXPECT_EQ(bosses.get_pic_big(-1), "");
}

TEST_F(monster_big_table, row_defaults_and_none_texts) {
  // The row sets only its index, a "-" description and an attack of 10. The dash is read as no
  // text, and the fields left out fall back to hp 1, critical ratio 1 and no ability.
  ASSERT_TRUE(big_data::local_data::getInstance().load_text(R"([{"i": 0, "d": "-", "b_a": 10}])"));
  auto record = big_data::local_data::getInstance().get_data(0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->desc(), "");
  EXPECT_EQ(record->base_stat()->base_hp(), 1);
  EXPECT_DOUBLE_EQ(record->base_stat()->critical_ratio(), 1);
  EXPECT_FALSE(record->ability_data());

  auto body = vesk::platform::make_node<vesk::platform::display_object_container>();
  auto parts = vesk::platform::make_node<vesk::platform::display_object_container>();
  big_data::monster_big_layer_data layers(body, parts);
  EXPECT_EQ(layers.body_layer(), body);
  // Disposing only drops the references. The local pointer is then the sole holder, hence the
  // count of 1, and the layer itself lives on.
  layers.dispose();
  EXPECT_FALSE(layers.obj_layer());
  EXPECT_EQ(parts.use_count(), 1) << "the layers are not owned";
}

}  // namespace
