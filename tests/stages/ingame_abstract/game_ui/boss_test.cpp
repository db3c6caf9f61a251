// The boss gauge and the boss word: the three colour steps of the hp bar, which bosses
// get a portrait, a counting hp number or a centred bar, and how they follow the HUD.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "hud_fixture.h"
#include "hud_kind.h"
#include "logic/game/UserCurrency.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/boss_info.h"
#include "stages/ingame_abstract/game_ui/boss_stage.h"
#include "support/row_unit.h"
#include "ui/tween/tween_text.h"

namespace {

namespace game_ui = vesk::stages::ingame_abstract::game_ui;

class ingame_boss : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    set_stage(20);
    scene_ = vesk::platform::make_node<hud_test::hud_scene<hud_test::full_hud>>();
    root_->add_child(scene_);
    scene_->reset();
  }
  void TearDown() override {
    if (scene_) scene_->dispose();
    scene_.reset();
    boss_.reset();
    hud_fixture::TearDown();
  }
  // A boss of unit type in_type and monster index in_index at full hp.
  std::shared_ptr<battle_units_test::row_unit> make_boss(int in_type, int in_index) {
    const auto row = nlohmann::json::parse(vesk::common_lib::data::embed_data::get("monster"))[1];
    auto boss = vesk::platform::make_node<battle_units_test::row_unit>(in_type, in_index, 2, row, 10);
    boss->start(900, 475);
    boss->set_id(77);
    boss->reset();
    return boss;
  }
  game_ui::boss_gauge& gauge_for(const std::shared_ptr<battle_units_test::row_unit>& in_boss) {
    auto gauge = scene_->init_boss_gauge();
    EXPECT_TRUE(gauge->set_info(in_boss));
    gauge->show();
    return *gauge;
  }

  std::shared_ptr<vesk::stages::ingame_abstract::scene::ui_scene_abstract> scene_;
  std::shared_ptr<battle_units_test::row_unit> boss_;
};

TEST_F(ingame_boss, the_bar_empties_third_by_third_uncovering_the_next_colour) {
  boss_ = make_boss(2, 1);
  auto& gauge = gauge_for(boss_);
  const double max_hp = boss_->data()->max_hp();
  ASSERT_GE(max_hp, 3);
  ASSERT_EQ(gauge.tex_vec().size(), 4u);
  struct row {
    double ratio;
    int step;
    float bar;
  };
  const row rows[] = {{1.0, 2, 1.0F}, {2.0 / 3.0, 2, 0.0F}, {0.5, 1, 0.5F}, {0.2, 0, 0.6F}, {1.5, 2, 1.0F}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ratio);
    EXPECT_TRUE(gauge.set_gauge(77, r.ratio * max_hp));
    EXPECT_EQ(gauge.step(), r.step);
    EXPECT_NEAR(gauge.gauge()->ratio(), r.bar, 1e-4);
    EXPECT_EQ(gauge.img_gauge_bg()->get_texture(), gauge.tex_vec()[static_cast<std::size_t>(r.step)]);
    EXPECT_EQ(gauge.gauge()->get_texture(), gauge.tex_vec()[static_cast<std::size_t>(r.step) + 1]);
    EXPECT_TRUE(gauge.visible());
  }
  // A picture of the HUD with the gauge at half hp (the middle colour half full).
  scene_->set_visible_ui(true);
  frames(40, 10);
  gauge.set_gauge(77, 0.5 * max_hp);
  EXPECT_TRUE(save_png("hud_boss_gauge.png"));
  // Just below two thirds the bar of the middle third is full.
  gauge.set_gauge(77, max_hp * (2.0 / 3.0) - 1e-6);
  EXPECT_EQ(gauge.step(), 1);
  EXPECT_NEAR(gauge.gauge()->ratio(), 1.0, 1e-4);
  // Another unit's report is ignored; below 1 hp the gauge hides.
  EXPECT_FALSE(gauge.set_gauge(78, 1));
  EXPECT_EQ(gauge.step(), 1);
  EXPECT_TRUE(gauge.set_gauge(77, 0.5));
  EXPECT_FALSE(gauge.visible());
}

TEST_F(ingame_boss, each_kind_of_boss_gets_its_own_gauge) {
  struct row {
    int type;
    int index;
    bool text;
    bool portrait;
    bool centred;
  };
  // An ordinary boss monster, an expedition monster, a big boss.
  const row rows[] = {{2, 1, false, true, false}, {2, 67, true, false, true}, {4, 1, false, false, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index * 10 + r.type);
    scene_->reset();
    boss_ = make_boss(r.type, r.index);
    auto& gauge = gauge_for(boss_);
    EXPECT_EQ(gauge.use_hp_text(), r.text);
    EXPECT_EQ(gauge.txt_hp()->visible(), r.text);
    EXPECT_EQ(gauge.boss_info_part()->visible(), r.portrait);
    EXPECT_EQ(gauge.touchable(), r.portrait);
    const double width = gauge.get_bounds(&gauge).width;
    // Centred is the bar itself, below the currency bar across the top.
    EXPECT_GE(gauge.y(), 60.0F);
    if (r.centred)
      EXPECT_NEAR(gauge.x(), (1360 - gauge.bar_width()) / 2, 1);
    else
      EXPECT_NEAR(gauge.x(), 1360 - width - game_ui::boss_gauge::RIGHT_MARGIN, 1);
  }
}

TEST_F(ingame_boss, an_expedition_boss_counts_its_hp_up_over_a_second) {
  boss_ = make_boss(2, 67);
  auto& gauge = gauge_for(boss_);
  const double max_hp = boss_->data()->max_hp();
  frames(120, 10);
  EXPECT_DOUBLE_EQ(gauge.txt_hp()->get_value(), max_hp);
  EXPECT_EQ(gauge.txt_hp()->format(max_hp), "HP" + vesk::logic::game::UserCurrency::thousandsSeperate(max_hp) + "/" +
                                                vesk::logic::game::UserCurrency::thousandsSeperate(max_hp));
}

TEST_F(ingame_boss, the_word_takes_its_place_once_loaded_and_hiding_the_hud_hides_gauge_and_word_for_good) {
  boss_ = make_boss(2, 1);
  auto& gauge = gauge_for(boss_);
  auto* word = scene_->boss_stage();
  frames(10, 10);  // the word's file arrives and places it
  EXPECT_EQ(word->x(), 790);
  EXPECT_EQ(word->y(), 350);
  word->show();
  EXPECT_TRUE(word->visible());
  scene_->set_visible_ui(false);
  EXPECT_FALSE(gauge.visible());
  EXPECT_FALSE(word->visible());
  scene_->set_visible_ui(true);
  frames(40, 10);
  EXPECT_FALSE(gauge.visible());
  EXPECT_FALSE(word->visible());
  // The controller's show brings the gauge back.
  EXPECT_TRUE(gauge.show());
  EXPECT_TRUE(gauge.visible());
}

}  // namespace
