// The particle sprite, page arrows, star row and profile plate on a headless stage.
#include <string>
#include <vector>

#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/text_field.h"
#include "support/fakes/fake_hero.h"
#include "support/fakes/fake_pet_battle.h"
#include "ui/common/arrow_btn_left.h"
#include "ui/common/arrow_btn_right.h"
#include "ui/common/page_arrow.h"
#include "ui/common/profile.h"
#include "ui/common/star_group.h"
#include "ui/gpu/particle_obj.h"
#include "ui/widgets_fixture.h"

using namespace ui2_test;
using vesk::ui::common::page_arrow;
using vesk::ui::common::profile;
using vesk::ui::common::star_group;
using vesk::ui::gpu::particle_obj;

namespace {

// Adds nothing to ui2_fixture: the cases work directly on its stage_, common_atlas_ and frame
// helpers.
class common_widgets_test : public ui2_fixture {};

// Presses and releases the middle of a node.
void tap(vp::display_stage& in_stage, vp::display_object& in_node) {
  // The bounds are taken without a reference node and go straight to the stage's pointer calls as
  // stage coordinates. Press and release share pointer 0 and one point, so the button sees a
  // complete click.
  const auto b = in_node.get_bounds(nullptr);
  in_stage.on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  in_stage.on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
}

TEST_F(common_widgets_test, particle_sprite_loads_on_stage_plays_for_its_time_and_completes_once) {
  // No such files: the loader answers with a placeholder effect, which plays like any other.
  auto p = particle_obj::create(std::string(VESK_BINARY_DIR "/no_such_particle/"), "fog");
  int loaded = 0, completed = 0;
  p->hold(vesk::platform::listen(*p, particle_obj::EVENT_LOADED, [&](const vp::common_event&) { ++loaded; }));
  p->hold(vesk::platform::listen(*p, particle_obj::EVENT_COMPLETE, [&](const vp::common_event&) { ++completed; }));
  p->show();  // before loading: an empty sprite, nothing starts later
  EXPECT_FALSE(p->is_playing());
  EXPECT_EQ(p->emitter_x(), -1);
  // Refused before loading, because the factor scales the effect's loaded life span and there is
  // none yet.
  EXPECT_FALSE(p->set_life_span(0.5));
  stage_->add_child(p);
  // Loading needs the sprite on the stage. The loop is bounded, so a load that never finishes
  // fails the assertion below instead of hanging the run.
  for (int i = 0; i < 20 && !p->is_loaded(); ++i) frame();
  ASSERT_TRUE(p->is_loaded());
  EXPECT_EQ(loaded, 1);
  // The show() made before loading was dropped, not queued.
  EXPECT_FALSE(p->is_playing());

  const double life = p->life_span();
  ASSERT_GT(life, 0);
  EXPECT_TRUE(p->set_life_span(0.5));
  // The repeat guards against compounding: with a loaded life of 2, two calls with 0.5 must leave
  // 1, not 0.5.
  EXPECT_TRUE(p->set_life_span(0.5));
  EXPECT_NEAR(p->particle_system()->lifespan(), life * 0.5, 1e-6);  // relative to the loaded value

  p->set_emitter_x(300);
  p->set_emitter_y(200);
  p->set_start_color(0x80FF0000);
  EXPECT_EQ(p->start_color(), 0x80FF0000u);
  p->set_start_color(0xFFFFC040);
  p->set_emitter_x_variance(60);
  p->set_emitter_y_variance(20);
  EXPECT_EQ(p->emitter_x_variance(), 60);
  p->set_speed(90);
  p->set_speed_variance(40);
  p->set_start_size(14);
  p->set_end_size(4);
  EXPECT_EQ(p->end_size(), 4);
  p->show(2);
  EXPECT_TRUE(p->is_playing());
  // Had this call replaced the run of 2 seconds, emission would outlast the 200 frames below and
  // the completion count would still be 0.
  p->show(100);  // while playing: no change
  frames(10);
  EXPECT_GT(p->particle_system()->num_particles(), 0);
  EXPECT_TRUE(capture(*stage_, "particle_obj"));
  frames(200);  // 3.2 s: emission over and the last particles gone
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(p->is_playing());
  // Further frames after the end must not report completion a second time.
  frames(20);
  EXPECT_EQ(completed, 1);

  // Endless: runs until hide, no completion.
  p->show();
  // About 4.8 s at the frame length used above, well past the point where the timed run had ended.
  frames(300);
  EXPECT_TRUE(p->is_playing());
  p->hide();
  // hide() removes the live particles at once instead of letting them fade, and the completion
  // count stays at 1.
  EXPECT_EQ(p->particle_system()->num_particles(), 0);
  EXPECT_EQ(completed, 1);
  p->dispose();
  EXPECT_FALSE(p->is_loaded());
}

TEST_F(common_widgets_test, two_particle_sprites_of_one_effect_get_their_own_emitters) {
  const std::string path = std::string(VESK_BINARY_DIR "/no_such_particle/");
  auto a = particle_obj::create(path, "rain");
  auto b = particle_obj::create(path, "rain");
  stage_->add_child(a);
  stage_->add_child(b);
  frames(5);
  ASSERT_TRUE(a->is_loaded() && b->is_loaded());
  // Path and name are the same, yet the systems must differ; with a shared one, moving the emitter
  // or changing the life span of one sprite would alter the other.
  EXPECT_NE(a->particle_system(), b->particle_system());
}

TEST_F(common_widgets_test, page_arrows_label_and_wrap_around) {
  auto arrows = page_arrow::create(common_atlas_, 0, 0, 300, 0);
  stage_->add_child(arrows);
  std::vector<int> clicks;
  arrows->hold(vesk::platform::listen(*arrows, page_arrow::EVENT_CLICK,
                                      [&](const vp::common_event& in_e) { clicks.push_back(*in_e.get<int>()); }));
  // Both helpers read the text anew at each call, so they also serve after a click has changed the
  // labels.
  auto left_label = [&] { return arrows->arrow_left()->txt()->text(); };
  auto right_label = [&] { return arrows->arrow_right()->txt()->text(); };

  struct row {
    int cur, count;
    bool accepted;
    const char *left, *right;
  };
  // Pages count from 0 and labels from 1. On page 0 of 3, left wraps to page 2 and reads "3",
  // while right leads to page 1 and reads "2". A current page equal to the count is still
  // accepted: 3 of 3 gives "3" and "1". With no pages the labels are "0" and "1".
  for (const row r :
       {row{0, 3, true, "3", "2"}, row{0, 1, true, "1", "1"}, row{3, 3, true, "3", "1"}, row{0, 0, true, "0", "1"}}) {
    SCOPED_TRACE(std::to_string(r.cur) + "/" + std::to_string(r.count));
    EXPECT_EQ(arrows->set_info(r.cur, r.count), r.accepted);
    EXPECT_EQ(left_label(), r.left);
    EXPECT_EQ(right_label(), r.right);
  }
  // One past the count is the first refused value; the state of the last accepted row, 0 of 0,
  // stays.
  EXPECT_FALSE(arrows->set_info(4, 3));
  EXPECT_EQ(arrows->cur_page(), 0);  // unchanged by the refusal

  arrows->set_info(0, 3);
  tap(*stage_, *arrows->arrow_left()->btn());
  // The event carries the target page counted from 0. The widget also moves itself there without a
  // set_info from the listener: on page 2 the labels become "2" and "1", and the next right click
  // wraps to 0.
  EXPECT_EQ(clicks, (std::vector<int>{2}));
  EXPECT_EQ(left_label(), "2");
  EXPECT_EQ(right_label(), "1");
  tap(*stage_, *arrows->arrow_right()->btn());
  EXPECT_EQ(clicks, (std::vector<int>{2, 0}));

  arrows->set_info(0, 0);
  tap(*stage_, *arrows->arrow_left()->btn());
  // With no pages the left target is -1, which agrees with its label "0". A listener has to expect
  // this value.
  EXPECT_EQ(clicks.back(), -1);  // screens ignore it

  arrows->set_info(1, 5);
  EXPECT_TRUE(capture(*arrows, "page_arrow"));
  // Without the atlas or a region nothing is built.
  auto none = page_arrow::create(nullptr, 0, 0, 0, 0);
  EXPECT_EQ(none->arrow_left(), nullptr);
  arrows->dispose();
  EXPECT_EQ(arrows->max_page(), -1);
}

TEST_F(common_widgets_test, star_row_places_one_to_five_stars_at_a_fixed_step) {
  auto row =
      star_group::create(71, 15, common_atlas_->get_texture("pet/star"), common_atlas_->get_texture("pet/star_blood"));
  stage_->add_child(row);
  ASSERT_TRUE(row->reset(5, false));
  // The first centre lies at width / (count + 1) and the others follow at the step of 15. For five
  // stars in 71 that is 11.83 up to 71.83; for the single star below it is 71 / 2 = 35.5.
  const std::vector<double> centres = {71.0 / 6, 71.0 / 6 + 15, 71.0 / 6 + 30, 71.0 / 6 + 45, 71.0 / 6 + 60};
  ASSERT_EQ(row->items().size(), 5u);
  // Adding 7 turns a star's x into its centre.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(row->items()[i]->x() + 7, centres[i], 1e-4);
  EXPECT_TRUE(capture(*row, "star_group_5"));

  ASSERT_TRUE(row->reset(1, true));
  EXPECT_NEAR(row->items()[0]->x() + 7, 35.5, 1e-4);  // one star in the middle
  EXPECT_EQ(row->items()[0]->get_texture(), common_atlas_->get_texture("pet/star_blood"));
  // A count outside 1 to 5 is refused but still empties the row; the first pass removes the star
  // placed above.
  for (int n : {0, 6, -1}) {
    EXPECT_FALSE(row->reset(n, false));
    EXPECT_TRUE(row->items().empty());
  }
  // Region textures survive the stars' disposal.
  EXPECT_FALSE(common_atlas_->get_texture("pet/star")->is_disposed());

  auto no_blood = star_group::create(95, 15, common_atlas_->get_texture("pet/star"), nullptr);
  // A missing blood texture still answers true, although no star is made. Only the row without the
  // normal texture answers false, so the result alone does not tell whether stars are shown.
  EXPECT_TRUE(no_blood->reset(3, true));
  EXPECT_TRUE(no_blood->items().empty());
  auto no_tex = star_group::create(95, 15, nullptr, nullptr);
  EXPECT_FALSE(no_tex->reset(3, false));
}

TEST_F(common_widgets_test, profile_captions_hide_with_empty_texts_and_show_the_dps) {
  auto plate = profile::create();
  stage_->add_child(plate);
  plate->set_text("베스크 Lv.12");
  plate->set_text_btm("");
  EXPECT_TRUE(plate->txt_top()->visible());
  EXPECT_FALSE(plate->txt_btm()->visible());
  // The caption's background follows its text, so an empty caption leaves no bare plate behind.
  EXPECT_FALSE(plate->img_btm_bg()->visible());
  plate->set_text_btm("stage 33");
  EXPECT_TRUE(plate->img_btm_bg()->visible());
  // Without art each caption still sits on its plate, clear of the portrait.
  for (const auto& [bg, txt] :
       {std::pair{plate->img_top_bg(), plate->txt_top()}, {plate->img_btm_bg(), plate->txt_btm()}}) {
    // Both boxes are measured in the plate's space, which makes them comparable. The background
    // must reach at least 100 units right of the text's left edge and enclose its vertical middle.
    const auto b = bg->get_bounds(plate.get()), t = txt->get_bounds(plate.get());
    EXPECT_LE(b.x, t.x);
    EXPECT_GE(b.right(), t.x + 100);
    EXPECT_LE(b.y, t.y + t.height / 2);
    EXPECT_GE(b.bottom(), t.y + t.height / 2);
  }
  EXPECT_TRUE(capture(*plate, "profile"));

  EXPECT_FALSE(plate->refresh_dps_value(0.5));  // no damage yet: captions unchanged
  EXPECT_EQ(plate->txt_top()->text(), "베스크 Lv.12");
  ASSERT_TRUE(plate->refresh_dps_value(1234567));
  EXPECT_NE(plate->txt_top()->text().find("<font color='#FFFF00'>1,234,567</font>"), std::string::npos);
  // The damage figure takes over the top caption and hides the bottom one, even though that still
  // had "stage 33" set.
  EXPECT_FALSE(plate->txt_btm()->visible());
  EXPECT_FALSE(plate->img_btm_bg()->visible());
  EXPECT_TRUE(capture(*plate, "profile_dps"));

  // The lobby's figure is the main party's in the main dungeon, never the figure of the
  // stage or party the last fight left current (a side dungeon fights at level 1 with
  // its own party).
  vesk::test::fake<vesk::test::fake_hero>().on_get_dps = [](int32_t in_dungeon) {
    // The figures differ by dungeon, so the sum shows which one was asked for.
    return in_dungeon == 20 ? 150000.0 : 7000.0;
  };
  vesk::test::fake<vesk::test::fake_pet_battle>().on_get_dps = [](int32_t in_dungeon) {
    return in_dungeon == 20 ? 5010.0 : 300.0;
  };
  // Hero and pet figures are added for dungeon 20: 150000 + 5010 = 155,010. Asking for another
  // dungeon would give 7,300, and mixing the two 150,300 or 12,010.
  ASSERT_TRUE(plate->refresh_dps());
  // The angle brackets pin the whole number, so a longer figure that merely ends in 155,010 does
  // not match.
  EXPECT_NE(plate->txt_top()->text().find(">155,010<"), std::string::npos) << plate->txt_top()->text();
}

}  // namespace

// The currency bar entries (made by the first share of the framework) drawn with this
// share's counters: they show the wallet at once with separators.
#include "logic/user/user_data.h"
#include "ui/stat/stat_gold.h"
#include "ui/stat/stat_ruby.h"
#include "ui/stat/stat_star_stone.h"

namespace {

TEST_F(common_widgets_test, currency_entries_show_the_wallet) {
  auto& wallet = vesk::logic::user::user_data::getInstance();
  wallet.gold_add(1234567, "test", false);
  auto gold = vesk::ui::stat::stat_gold::create();
  auto stone = vesk::ui::stat::stat_star_stone::create();
  auto ruby = vesk::ui::stat::stat_ruby::create();
  auto bar = vp::sprite::create();
  stage_->add_child(bar);
  int x = 0;
  // The casts give the three entries one common type, which the braced list needs to be iterated.
  for (auto e : {std::static_pointer_cast<vesk::ui::stat::stat_abstract>(gold),
                 std::static_pointer_cast<vesk::ui::stat::stat_abstract>(stone),
                 std::static_pointer_cast<vesk::ui::stat::stat_abstract>(ruby)}) {
    e->set_x(static_cast<float>(x));
    x += 225;
    bar->add_child(e);
    EXPECT_TRUE(e->refresh());
  }
  frame();
  EXPECT_TRUE(capture(*bar, "stat_entries"));
  // The wallet is a singleton, so the gold added here would otherwise carry over into later cases
  // of the same process.
  wallet.clear();
}

}  // namespace
