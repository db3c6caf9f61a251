/*
 * Builds the surroundings a widget test runs in and takes them down again. Set-up puts the fake
 * clock in place, resets shared state, then creates the stage and registers a generated atlas as
 * "common", so textures can be found by name without art files. A test moves time with the frame
 * helpers and saves pictures with capture. The list fills itself with rows that count calls in
 * public fields, and the owner struct gives the answers a test chooses. Managers are reached
 * through getInstance and shared between tests, so both ends of a test reset.
 */
#pragma once
// Shared set-up of the widget tests: a stage, the fake clock driving the game hub's frame
// time, and a small horizontal list whose rows record what the list asked of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/image/image_manager.h"
#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_object.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/quad.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "support/harness.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/list_owner_interface.h"
#include "ui/gpu/list/listh.h"

namespace ui2_test {

namespace vp = vesk::platform;

// For example, "tween_text" becomes screens/ui2_tween_text.png under the binary directory.
// VESK_BINARY_DIR must be a string literal, because it is joined to the next one at compile time.
inline std::string screen_path(const std::string& in_name) {
  return std::string(VESK_BINARY_DIR "/screens/ui2_") + in_name + ".png";
}

// A stand-in "common" atlas: each region a box of its own colour.
inline std::shared_ptr<vp::texture_atlas> make_common_atlas() {
  struct region {
    const char* name;
    int w, h;
    // Red is in the highest byte and alpha in the lowest, so the trailing FF makes a box opaque.
    uint32_t rgba;
  };
  const region regions[] = {
      {"pet/star", 14, 14, 0xFFD700FF},
      {"pet/star_blood", 14, 14, 0xC00000FF},
      {"profile/bg", 250, 40, 0x202840FF},
      {"profile/pic", 80, 80, 0x4080FFFF},
      {"arrow/left", 72, 80, 0x308030FF},
      {"arrow/right", 72, 80, 0x308030FF},
      {"stat/1", 20, 20, 0xFF4040FF},
      {"stat/5", 24, 18, 0x40FF40FF},
      {"stat/9", 20, 20, 0xFF8000FF},
      {"ring_pet/0", 60, 60, 0x8080FFFF},
      {"ring_pet/1", 60, 60, 0xFF80FFFF},
      {"ring_pet/2", 60, 60, 0xFF00FFFF},
      {"ring_pet/symbol/unique", 30, 30, 0xFFFF00FF},
      {"align/bg_15h", 98, 30, 0x505070FF},
      {"align/btn_arrow_15", 30, 30, 0xE0E0E0FF},
      {"align/list_bg", 102, 54, 0x303050FF},
      {"goods/bg", 200, 34, 0xE0D0B0FF},
      {"goods/gold", 30, 30, 0xFFC000FF},
      {"goods/star_stone", 30, 30, 0x40C0FFFF},
      {"goods/ruby", 30, 30, 0xFF2060FF},
      {"goods/btn_plus", 30, 30, 0x40A040FF},
  };
  // The table must fit this size, as pixels are written without a bounds check. The present rows
  // end at y = 312, so there is room for more; a region wider than 256 would not fit.
  const int W = 256, H = 512;
  std::vector<uint32_t> px(static_cast<std::size_t>(W * H), 0);
  std::vector<std::pair<std::string, vp::rectangle>> placed;
  int x = 0, y = 0, row_h = 0;
  for (const auto& r : regions) {
    // Regions are placed left to right in rows. The two stars reach x = 28, and 28 + 250 is more
    // than 256, so "profile/bg" opens a new row at y = 14, the height of the stars.
    if (x + r.w > W) {
      x = 0;
      y += row_h;
      row_h = 0;
    }
    for (int j = 0; j < r.h; ++j)
      for (int i = 0; i < r.w; ++i) {
        // A darker rim so each region reads as a shape in the pictures.
        const bool rim = i == 0 || j == 0 || i == r.w - 1 || j == r.h - 1;
        px[static_cast<std::size_t>((y + j) * W + x + i)] = rim ? 0x000000FF : r.rgba;
      }
    // Rectangles are kept aside because the atlas can only be made once all pixels are painted.
    placed.emplace_back(r.name, vp::rectangle{static_cast<float>(x), static_cast<float>(y), static_cast<float>(r.w),
                                              static_cast<float>(r.h)});
    x += r.w;
    // The tallest region sets where the next row begins, so mixed heights never overlap.
    row_h = std::max(row_h, r.h);
  }
  auto atlas = vp::texture_atlas::create(vp::texture::from_pixels(W, H, px));
  for (auto& [name, rect] : placed) atlas->add_region(name, rect);
  return atlas;
}

inline std::shared_ptr<vp::texture> box_texture(int in_w, int in_h, uint32_t in_rgba) {
  return vp::texture::from_pixels(in_w, in_h, std::vector<uint32_t>(static_cast<std::size_t>(in_w * in_h), in_rgba));
}

// A row 100 x 50 that shows a coloured box and counts the list's calls.
class test_row : public vesk::ui::gpu::list::list_item {
 public:
  test_row(vesk::ui::gpu::list::list* in_owner) : list_item(nullptr, in_owner) {}
  double width() const override { return 100; }
  double height() const override { return 50; }
  // The data must hold an int, as make_entries passes. Anything else makes any_cast throw
  // std::bad_any_cast.
  bool set_info(const std::any& in_data) override {
    entry_ = std::any_cast<int>(in_data);
    return true;
  }
  // Refreshes asked for during a strong auto move are refused and counted apart, so a test can
  // tell a skipped refresh from one that never came.
  bool refresh() override {
    if (is_strong_auto_move()) {
      ++skipped_refreshes_;
      return false;
    }
    ++refreshes_;
    return true;
  }
  bool reset_for_moving() override {
    ++moves_;
    return true;
  }
  int entry_ = -1;
  int refreshes_ = 0;
  int skipped_refreshes_ = 0;
  int moves_ = 0;

 protected:
  void init() override {
    // 96 x 46 at (2, 2) leaves a gap of 2 on each side of the 100 x 50 row, so neighbouring rows
    // stay distinct in pictures.
    auto q = vp::quad::create(96, 46, 0x3060C0);
    q->set_position(2, 2);
    layer_->add_child(q);
  }
};

class test_listh : public vesk::ui::gpu::list::listh {
 public:
  using listh::listh;
  // Rebuilds the rows from entries 0..n-1; with in_keep_pos the scroll position stays.
  void make_entries(int in_count, bool in_keep_pos = false) {
    // Read before reset, so the position can be put back once the new rows exist.
    const double x = offset();
    reset();
    for (int i = 0; i < in_count; ++i)
      if (!add_info(std::any(i))) add(std::make_shared<test_row>(this), std::any(i));
    calc_size();
    // Restored after calc_size, so the offset is checked against the new content, which may be
    // shorter than before.
    if (in_keep_pos) {
      set_offset(x);
      check_out_of_region(false);
    }
  }
  // The cast is unchecked, so it is valid only for lists whose rows are test_row, as make_entries
  // creates them.
  test_row* row(int in_index) const { return static_cast<test_row*>(get_item(in_index).get()); }
};

// Answers the rows through whatever the test plugs in (a decorator's answers).
struct test_owner : vesk::ui::gpu::list::list_owner_interface {
  // The defaults describe a resting list: no strong auto move, clicks allowed. Tests change the
  // fields directly, even in mid-run.
  bool strong = false;
  bool click = true;
  bool is_strong_auto_move() const override { return strong; }
  bool enable_click_list() const override { return click; }
};

class ui2_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock comes first, so that the resets and the first frame time below already read fake
    // time.
    clock_ = vp::install_fake_clock();
    vesk::test::reset_all();
    vesk::logic::game::game_manager::getInstance().update_fps();
    vesk::logic::game::game_manager::getInstance().reset_time();
    stage_ = vp::display_stage::create(1360, 768);
    common_atlas_ = make_common_atlas();
    vesk::common_lib::image::image_manager::getInstance().asset_store().add_atlas("common", common_atlas_);
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
  }
  void TearDown() override {
    // The stage goes before the shared state is reset, and the fake clock is removed last, so the
    // whole teardown still runs on it.
    stage_->dispose();
    stage_.reset();
    vesk::test::reset_all();
    vp::set_clock(nullptr);
  }
  // One frame of in_ms: clock, hub frame time, timers, animation clock, frame events.
  void frame(double in_ms = 16) { vesk::test::frame(stage_.get(), in_ms); }
  // Steps one frame at a time, so timers and frame events run in_count times; a single long frame
  // would run them differently.
  void frames(int in_count, double in_ms = 16) {
    for (int i = 0; i < in_count; ++i) frame(in_ms);
  }
  bool capture(vp::display_object& in_node, const std::string& in_name) {
    return vp::capture_png(in_node, screen_path(in_name));
  }

  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> stage_;
  std::shared_ptr<vp::texture_atlas> common_atlas_;
};

}  // namespace ui2_test
