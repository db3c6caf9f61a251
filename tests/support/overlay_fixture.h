/*
 * Gives each test a freshly booted store, display and clock, and lets it replace services with
 * doubles whose public fields are the answers. A test calls install for a double, keeps the
 * returned pointer and sets fields on it, then taps buttons and steps frames by hand. Time moves
 * by the frames the test runs, so a delayed effect needs frame or run_ms before it is checked.
 * TearDown takes the display down again after each test.
 */
#pragma once
// Set-up of the lobby overlay tests: fake clock, the save loaded into a store of this
// test, a 1360 x 768 display with the layers, placeholder "common" and "outgame" atlases
// (no art), and test doubles of the services the menus ask (each answering a field).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/event/api/event_offers.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/equipment_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/shop_service.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_events.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/fakes/equipment_fake.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup_manager.h"

namespace lobby_overlay_test {

namespace vp = vesk::platform;
namespace svc = vesk::logic::services;

constexpr double FRAME_MS = 1000.0 / 60.0;

// The trailing slash matters, as save_screen appends the file name directly.
inline std::string screens_dir() { return std::string(VESK_BINARY_DIR "/screens/"); }

// Service doubles that answer what the test set.
struct rebirth_double : svc::null_rebirth_service {
  double ratio = 0;
  double earn = 0;
  // The ratio is stored before the event goes out, so a listener that asks buff_ratio while
  // handling refresh_buff reads the new value.
  void set_buff_ratio(double in_ratio) override {
    ratio = in_ratio;
    events().dispatch_event_with("refresh_buff");
  }
  double buff_ratio() override { return ratio; }
  double earn_rebirth_point() override { return earn; }
};
struct shop_double : svc::null_shop_service {
  // The answer until a test sets another, so a test that needs day 0 has to set it.
  int32_t day = -1;
  int32_t goods_period_day() override { return day; }
};
struct dungeon_double : svc::null_dungeon_service {
  double remain = -1;
  int32_t soul_stones = 0;
  // The id is ignored: every dungeon gets the same remaining time.
  double get_remain_sec(int32_t) override { return remain; }
  int32_t reserved_soul_stone() override { return soul_stones; }
};
struct reward_box_double : svc::null_reward_box_service {
  // The two answers are independent; setting full does not make ready true.
  bool ready = false;
  bool full = false;
  bool has_enable_receive_reward() override { return ready; }
  bool is_full() override { return full; }
};
struct mission_double : svc::null_mission_service {
  bool ready = false;
  bool has_enable_receive_reward() override { return ready; }
};
struct event_double : vesk::contents::event::api::null_event_offers {
  bool has = false;
  bool has_event() override { return has; }
};
// The equipment manager's sender and whether a pick card is held.
struct equipment_double : test_support::equipment_fake, vesk::contents::equipment::api::null_equipment_card_grants {
  // Only the card answer is set here; the sender's side comes from equipment_fake.
  bool card = false;
  bool is_exist_card() override { return card; }
};

// S is the service's interface and T the double, which must derive from S and be default
// constructible. The pointer comes back as T, so the test can reach the fields S does not have.
// Each call makes a new object: a double that serves two interfaces, installed by two calls, would
// be two objects with separate fields.
template <class T, class S>
std::shared_ptr<T> install() {
  auto s = std::make_shared<T>();
  svc::registry::install<S>(s);
  return s;
}

class overlay_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is shared with the lobby fixture's stores; the l2_ prefix keeps a suite and test
    // of the same names there on another file. Suite menus, test opens gives l2_menus_opens.db.
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-lobby" /
               (std::string("l2_") + info->test_suite_name() + "_" + info->name() + ".db");
    clock_ = vesk::test::boot_process(db_path_);
    // A failure here ends SetUp and skips the test's body, but TearDown still runs, with display_
    // null.
    ASSERT_TRUE(clock_);
    display_ = vesk::test::boot_display();
    // Registered under the name outgame() looks up, and before the test's body, so menus built
    // there find the atlas.
    vesk::common_lib::image::image_manager::getInstance().asset_store().add_atlas(
        vesk::common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, vp::placeholder::make_atlas("outgame"));
    vesk::test::start_clocks();
  }

  void TearDown() override {
    vesk::test::shut_down(display_);
    // Comes after shut_down, so that objects disposed while shutting down are collected too,
    // before the next test boots.
    vp::display_object::collect_disposed();
  }

  static std::shared_ptr<vp::texture_atlas> outgame() {
    return vesk::common_lib::image::image_manager::getInstance().get_atlas(
        vesk::common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME);
  }
  // A tap on a button as the display tree sends it.
  static void tap(vp::display_object& in_btn) { in_btn.dispatch_event_with(vp::display_events::TRIGGERED); }
  // Asks the popup manager by kind, so it tells that the window is registered there, not that it
  // is drawn or finished opening.
  static bool popup_open(unsigned in_kind) {
    return vesk::ui::popup::gpu::popup_manager::getInstance().get_popup(in_kind) != nullptr;
  }
  // Records of a dungeon: current stage and best stage ever.
  static void set_dungeon(int in_id, int in_current, int in_best) {
    auto item = vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_item(in_id);
    // Ends this helper only; the calling test runs on after the failure is recorded.
    ASSERT_NE(item, nullptr) << in_id;
    // The best stage fills both of the last two arguments: set_dungeon(1, 5, 9) passes 5, 9, 9.
    item->reset_stage(in_current, in_best, in_best);
  }
  void frame(double in_ms = FRAME_MS) { vesk::test::frame(display_.get(), in_ms); }
  // Runs whole frames and rounds up: 20 ms takes two frames, about 33 ms, and 0 takes none.
  void run_ms(double in_ms) {
    for (double t = 0; t < in_ms; t += FRAME_MS) frame();
  }
  // Answers whether the picture was written, for the test to check; the folder is made first, as a
  // clean build has none.
  bool save_screen(const std::string& in_name) {
    std::filesystem::create_directories(screens_dir());
    return vp::render_stage_to_png(*display_, screens_dir() + in_name);
  }

  // Members are destroyed in reverse order, so the clock declared first is released after the
  // display.
  std::shared_ptr<vp::fake_clock> clock_;
  std::shared_ptr<vp::display_stage> display_;
  std::filesystem::path db_path_;
};

}  // namespace lobby_overlay_test
