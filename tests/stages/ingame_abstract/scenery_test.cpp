// Background and ground strips, their lists, the decoration list and the type picker.
#include <memory>
#include <vector>

#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "scenery_fixture.h"
#include "stages/ingame_abstract/bg/bg_abstract.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/field/field_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace scenery_test {
namespace {

using namespace vesk::stages::ingame_abstract;

std::vector<float> xs(const bg::bg_abstract& in_strip) {
  std::vector<float> v;
  for (const auto& img : in_strip.img_vec()) v.push_back(img->x());
  return v;
}

class ingame_scenery : public ingame_scene_fixture {
 protected:
  // A strip on the stage, counting its load reports.
  template <class T>
  std::shared_ptr<T> put(std::shared_ptr<T> in_strip) {
    handles_.push_back(vesk::platform::listen(*in_strip, bg::bg_abstract::EVENT_COMPLETE_LOAD,
                                              [this](const vesk::platform::common_event&) { ++reports_; }));
    stage_->add_child(in_strip);
    return in_strip;
  }
  int reports_ = 0;
  std::vector<vesk::platform::listener_handle> handles_;
};

TEST_F(ingame_scenery, background_pictures_overlap_by_one_pixel_and_wrap_behind_the_rightmost) {
  write_atlas("bg/bg/", "bg_type4", {"1", "2", "3", "4"}, 500, 40);
  auto strip = put(bg::bg_abstract::create(1));
  pump(50);
  ASSERT_TRUE(strip->is_loaded());
  EXPECT_EQ(reports_, 1);
  EXPECT_EQ(xs(*strip), (std::vector<float>{0, 499, 998, 1497}));
  EXPECT_EQ(strip->img_vec()[0]->blend_mode(), vesk::platform::blend_mode::none);

  // After 500 to the left the first picture's right edge is 0: it goes behind the
  // fourth (right edge 1497) with one pixel of overlap and becomes the last.
  EXPECT_TRUE(strip->move(-500));
  EXPECT_EQ(xs(*strip), (std::vector<float>{-1, 498, 997, 1496}));
  // A background never wraps to the right.
  EXPECT_TRUE(strip->move(2000));
  EXPECT_EQ(xs(*strip), (std::vector<float>{1999, 2498, 2997, 3496}));
  EXPECT_FALSE(strip->move(0));
}

TEST_F(ingame_scenery, picture_tables_of_the_special_types) {
  write_atlas("bg/bg/", "bg_pvp", {"1"}, 300, 40);
  write_atlas("bg/bg/", "bg_boss_dungeon1", {"1", "2", "3"}, 100, 40);
  auto pvp = put(bg::bg_abstract::create(312));
  auto boss = put(bg::bg_abstract::create(306));
  pump(50);
  // One picture: when its right edge reaches 0 it jumps to -1 (largest right edge from 0).
  ASSERT_EQ(pvp->img_vec().size(), 1u);
  pvp->move(-300);
  EXPECT_EQ(xs(*pvp), (std::vector<float>{-1}));
  // Six pictures, "1", "2", "3" twice.
  ASSERT_EQ(boss->img_vec().size(), 6u);
  EXPECT_EQ(xs(*boss), (std::vector<float>{0, 99, 198, 297, 396, 495}));
}

// With no art shipped every scenery stands as stand-ins that cover the whole field, the
// arena's one-picture scenery as much as the four-picture ones: no column stays black.
TEST_F(ingame_scenery, stand_in_scenery_covers_the_field_edge_to_edge) {
  for (int type : {312, 300, 1}) {
    SCOPED_TRACE(type);
    auto strip = put(bg::bg_abstract::create(type));
    pump(50);
    ASSERT_TRUE(strip->is_loaded());
    ASSERT_FALSE(strip->img_vec().empty());
    const auto px = vesk::platform::capture_pixels(*stage_);
    ASSERT_EQ(px.width, 1360);
    int black = 0;
    for (int x = 0; x < px.width; ++x)
      for (int y : {0, px.height / 2, px.height - 1})
        if ((px.at(x, y) >> 8) == 0) ++black;
    EXPECT_EQ(black, 0);
    if (type == 312) {
      ASSERT_TRUE(save_stage("arena_field_no_art.png"));
    }
    strip->remove_from_parent(true);
  }
}

TEST_F(ingame_scenery, set_bg_reloads_only_for_another_type) {
  write_atlas("bg/field/", "field_type1", {"1", "2", "3", "4"}, 400, 100);
  write_atlas("bg/field/", "field_type2", {"1", "2", "3", "4"}, 300, 80);
  auto strip = put(field::field_abstract::create(1, true));
  pump(50);
  ASSERT_EQ(reports_, 1);
  EXPECT_TRUE(strip->set_bg(1));
  pump(50);
  EXPECT_EQ(reports_, 1);
  EXPECT_FALSE(strip->set_bg(2));
  EXPECT_FALSE(strip->is_loaded());
  pump(50);
  EXPECT_TRUE(strip->is_loaded());
  EXPECT_EQ(reports_, 2);
  // Standing on the bottom of the screen, normal blending.
  EXPECT_FLOAT_EQ(strip->img_vec()[0]->y(), 768 - 80);
  EXPECT_EQ(strip->img_vec()[0]->blend_mode(), vesk::platform::blend_mode::normal);
}

TEST_F(ingame_scenery, a_ground_strip_wraps_in_front_of_the_leftmost_when_moved_right) {
  write_atlas("bg/field/", "field_type3", {"1", "2", "3", "4"}, 500, 100);
  auto strip = put(field::field_abstract::create(3, false));
  pump(50);
  EXPECT_FLOAT_EQ(strip->img_vec()[0]->y(), 0);
  // x 0, 499, 998, 1497 -> +100: the fourth stands at 1597, past the screen width 1360,
  // and goes in front of the leftmost (100) with one pixel of overlap.
  EXPECT_TRUE(strip->move(100));
  EXPECT_EQ(xs(*strip), (std::vector<float>{-399, 100, 599, 1098}));
  // And to the left it wraps like a background.
  EXPECT_TRUE(strip->move(-101));
  EXPECT_EQ(xs(*strip), (std::vector<float>{-1, 498, 997, 1496}));
}

// Types outside the tables and atlases that are not there must still end the wait:
// the strip reports loaded (empty for an unknown id, stand-in pictures for missing art).
TEST_F(ingame_scenery, every_load_ends_with_a_report) {
  struct row {
    bool is_field;
    int type;
    bool has_pictures;
  };
  const row rows[] = {{true, 11, false}, {false, 8, false}, {false, 2, true}, {true, 100, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    reports_ = 0;
    std::shared_ptr<bg::bg_abstract> strip =
        r.is_field ? std::shared_ptr<bg::bg_abstract>(field::field_abstract::create(r.type, true))
                   : bg::bg_abstract::create(r.type);
    put(strip);
    pump(50);
    EXPECT_TRUE(strip->is_loaded());
    EXPECT_EQ(reports_, 1);
    EXPECT_EQ(!strip->img_vec().empty(), r.has_pictures);
    strip->remove_from_parent(true);
  }
}

TEST_F(ingame_scenery, lists_make_their_strip_on_the_first_type_and_relay_its_report) {
  auto list = field::field_list_abstract::create();
  stage_->add_child(list);
  int relayed = 0;
  auto h = vesk::platform::listen(*list, field::field_list_abstract::EVENT_COMPLETE_LOAD,
                                  [&](const vesk::platform::common_event&) { ++relayed; });
  EXPECT_FALSE(list->is_loaded());
  EXPECT_FALSE(list->move(10));
  EXPECT_FALSE(list->set_bg(1));
  pump(50);
  EXPECT_TRUE(list->is_loaded());
  EXPECT_EQ(relayed, 1);
  EXPECT_TRUE(list->set_bg(1));
  // A negative type keeps the strip and answers its state.
  EXPECT_TRUE(list->set_bg(-1));
  EXPECT_EQ(list->field()->type(), 1);

  auto bgs = bg::bg_list_abstract::create();
  stage_->add_child(bgs);
  EXPECT_FALSE(bgs->update(1));
  EXPECT_FALSE(bgs->set_bg(1));
  pump(50);
  ASSERT_TRUE(bgs->is_loaded());
  const float x0 = bgs->bg()->img_vec()[0]->x();
  EXPECT_TRUE(bgs->update(2));
  EXPECT_FLOAT_EQ(bgs->bg()->img_vec()[0]->x(), x0 - 30);
}

// A list asked for no field (-1) before it has a strip is loaded and empty: the battle
// does not wait for ground that will never come.
TEST_F(ingame_scenery, a_list_asked_for_no_type_counts_as_loaded) {
  auto list = field::field_list_abstract::create();
  stage_->add_child(list);
  EXPECT_TRUE(list->set_bg(-1));
  EXPECT_TRUE(list->is_loaded());
  EXPECT_EQ(list->field(), nullptr);
  auto bgs = bg::bg_list_abstract::create();
  EXPECT_TRUE(bgs->set_bg(-1));
  EXPECT_TRUE(bgs->is_loaded());
}

TEST_F(ingame_scenery, decoration_list_without_piece_is_loaded) {
  auto list = bg_deco::bg_deco_list_abstract::create();
  EXPECT_TRUE(list->is_loaded());
  EXPECT_FALSE(list->refresh(0));
  EXPECT_FALSE(list->make_item(nullptr));
  EXPECT_FALSE(list->clear_item());
  EXPECT_FALSE(list->update(1));
}

class picker : public util::util_bg_abstract {
 public:
  explicit picker(std::vector<int> in_enabled) : enabled_(std::move(in_enabled)) {}
  std::unique_ptr<type_vec> get_enable_type_vec(int /*in_bg_type*/, int in_excluded_type) const override {
    if (enabled_.empty()) return nullptr;
    auto v = std::make_unique<type_vec>();
    for (int t : enabled_) push_enable_type_vec(v.get(), t, in_excluded_type);
    return v;
  }

 private:
  std::vector<int> enabled_;
};

TEST_F(ingame_scenery, picker_leaves_out_the_current_type_but_keeps_it_when_nothing_else_is_allowed) {
  struct row {
    std::vector<int> enabled;
    int excluded;
    int expected;
  };
  const row rows[] = {
      {{1, 3}, 1, 3},
      // The exclusion empties the list: the current type stays (no -1 that no strip loads).
      {{3}, 3, 3},
      {{}, -1, -1},
      {{}, 3, -1},
  };
  for (const auto& r : rows)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(picker(r.enabled).refresh(1, 1, r.excluded, false), r.expected);
  // Uniform over the list.
  picker p({1, 2, 3});
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 300; ++i) ++seen[p.refresh(1, 1, -1, false)];
  for (int t = 1; t <= 3; ++t) EXPECT_GT(seen[t], 60);
  EXPECT_FALSE(util::util_bg_abstract::push_enable_type_vec(nullptr, 1, -1));
}

}  // namespace
}  // namespace scenery_test
