/*
 * Gives each popup test a reset game on a fake clock, with its own storage file, a stage holding
 * the layer stack and a sound output that counts plays. SetUp keeps an order: the layers are
 * initialised before they join the stage, and the recorder is the current output before the click
 * sound loads. The input helpers send their event and then call run, so that loop turns follow
 * before they return. Hub events are counted in slots that the listeners fill and hub_count reads.
 */
#include "popups_fixture.h"

#include <filesystem>
#include <functional>
#include <string>

#include "back_btn_manager.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/core/storage.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "sound/sound_manager.h"
#include "sound/sound_output.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/data_save/data_save.h"
#include "ui/popups/option/obj/account_reset.h"

namespace vesk::popups_test {

// Stands in for the machine's sound: loads succeed on the next loop pass and every play
// is counted, so that a test hears which taps made the click.
class popups_fixture::effect_recorder final : public sound::sound_output {
 public:
  int plays = 0;
  sound_id load(const std::string&, std::function<void(bool, const std::string&)> in_done) override {
    // Deferred to the loop, so that the caller has the returned id before in_done runs.
    platform::event_loop::getInstance().set_timeout([in_done] { in_done(true, ""); }, 0);
    // Loads and plays share one counter, so no number serves both: a load gets 1, the play after
    // it 2.
    return ++next_;
  }
  void unload(sound_id) override {}
  channel_id play(sound_id, double, std::function<void()>) override {
    ++plays;
    return ++next_;
  }
  void set_level(channel_id, double) override {}
  void stop(channel_id) override {}

 private:
  uint64_t next_ = 0;
};

// Reads 0 once reset_all has dropped the recorder.
int popups_fixture::effect_plays() const { return effects_ ? effects_->plays : 0; }

void popups_fixture::SetUp() {
  clock_ = platform::install_fake_clock();
  reset_all();
  logic::enums::set_screen_metrics(1360, 768, 768, 60);
  // The popups reach the tutorial, the loading circle and each other through the services.
  service_installer::install();
  logic::lang::lang_manager::getInstance().set_lang(0);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite and test names make the path, so tests of different names do not share a file; a
  // file left by an earlier run is removed before opening.
  db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-popups" /
             (std::string(info->test_suite_name()) + "." + info->name() + ".db");
  std::filesystem::create_directories(db_path_.parent_path());
  std::filesystem::remove(db_path_);
  // A failure here skips the rest of SetUp and the test body, but GoogleTest still calls TearDown,
  // which therefore must cope with a null stage_.
  ASSERT_TRUE(platform::local_storage::getInstance().open(db_path_.string()));
  stage_ = platform::display_stage::create(1360, 768);
  // capture compares pixels with this same colour, so the two must change together.
  stage_->set_color(0x305060);
  auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
  layers.init_layer();
  stage_->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
  // The boot has loaded the local saves: groups may save.
  auto& boot = vesk::logic::game::boot_loader::getInstance();
  boot.set_state_data_load_complete();
  boot.load_saved_data();
  // The shared atlas the login loads; placeholder regions stand in for its art.
  common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, platform::placeholder::make_atlas("common"));
  // The click sound (effect 0), ready before the first tap.
  effects_ = std::make_shared<effect_recorder>();
  sound::sound_output::set_current(effects_);
  sound::sound_manager::getInstance().load_effect(0, "sound/effect/btn_click.mp3");
  // This loop turn lets the recorder's deferred load completion arrive.
  test::frame(nullptr, 0);
}

void popups_fixture::TearDown() {
  reset_all();
  platform::local_storage::getInstance().clear();
  stage_.reset();
}

void popups_fixture::reset_all() {
  // The qualified name is needed: a plain reset_all() here would call this member again without
  // end.
  test::reset_all();
  effects_.reset();
  // Listeners go before counts_, because their handlers write into its slots by index.
  hub_listeners_.clear();
  counts_.clear();
  handles_.clear();
}

// With in_ms 0 the two loop turns still run, which is what tap_at and back_key rely on.
void popups_fixture::run(double in_ms, double in_step_ms) {
  // What fell due before and after the frames runs on loop turns without a display.
  test::frame(nullptr, 0);
  test::run_for(stage_.get(), in_ms, in_step_ms);
  test::frame(nullptr, 0);
}

void popups_fixture::tap(const platform::display_object& in_obj) {
  auto b = in_obj.get_bounds(stage_.get());
  // Bounds at x 100, y 50, 40 wide and 20 high are tapped at (120, 60).
  tap_at(b.x + b.width / 2, b.y + b.height / 2);
}

void popups_fixture::tap_at(float in_x, float in_y) {
  stage_->on_pointer_down(0, in_x, in_y);
  stage_->on_pointer_up(0, in_x, in_y);
  run(0);
}

void popups_fixture::back_key() {
  back_btn_manager::getInstance().touch_back_btn();
  run(0);
}

bool popups_fixture::capture(const std::string& in_name) {
  const std::filesystem::path dir = std::filesystem::path(VESK_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / in_name).string();
  if (!platform::capture_png(*stage_, path)) return false;
  auto px = platform::capture_pixels(*stage_);
  // Pixels are packed as RGBA with the alpha lowest, so the opaque stage colour is 0x305060FF.
  const uint32_t bg = (0x305060u << 8) | 0xFF;
  for (uint32_t p : px.rgba)
    if (p != bg) return true;
  // False stands for a failed write as well as for a stage of nothing but its own colour; in the
  // second case the PNG exists.
  return false;
}

void popups_fixture::listen_hub(const std::string& in_name) {
  counts_.emplace_back(in_name, 0);
  // The handler keeps an index, not a reference, since a later listen_hub may make counts_
  // reallocate.
  const std::size_t slot = counts_.size() - 1;
  hub_listeners_.push_back(platform::listen(logic::game::game_manager::getInstance(), in_name,
                                            [this, slot](const platform::common_event&) { ++counts_[slot].second; }));
}

// Counting begins at listen_hub, not at SetUp. A name listened to twice has two slots, and the
// first, longer-running one is returned.
int popups_fixture::hub_count(const std::string& in_name) const {
  for (const auto& [n, c] : counts_)
    if (n == in_name) return c;
  // Tells a name that was not listened to from one with 0 events.
  return -1;
}

}  // namespace vesk::popups_test

namespace vesk::popups_test {

// Defined here, like show_kind, so that the open_kind template can use the popup manager without
// the header including it.
std::shared_ptr<platform::display_object> popups_fixture::registered(unsigned in_kind) {
  return ui::popup::gpu::popup_manager::getInstance().get_popup(in_kind);
}

void popups_fixture::show_kind(unsigned in_kind, const std::any& in_arg) {
  ui::popup::gpu::popup_manager::getInstance().show(in_kind, in_arg);
}

}  // namespace vesk::popups_test
