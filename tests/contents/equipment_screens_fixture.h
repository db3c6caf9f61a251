#pragma once
// Shared set-up of the equipment screen tests: a fresh process on the fake clock with the
// real services, the display with the layer tree, the equipment tables in the boot
// order, the placeholder "equipment" and common atlases (item pictures load, so reveals
// run to their end), an empty inventory and loadouts, and a small fake of the
// blacksmith. Helpers drive every clock, tap display objects, open popup kinds and save
// screenshots under build/screens/.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "logic/services/blacksmith_service.h"
#include "platform/core/clock.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_object.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "support/equipment_fixture.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "support/screen_stage.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::equipment_screens_test {

// The blacksmith as the screens see it: each job is counted and answers what the test
// set (by default: done, with nothing paid or yielded).
struct fake_blacksmith : logic::services::null_blacksmith_service {
  std::vector<int32_t> sold, disassembled, reinforced;
  bool confirm_sale = true;
  std::optional<sell_result_data> sell_answer = sell_result_data{100};
  std::optional<reinforcement_data> make_reinforcement_data(int32_t, int32_t) override { return std::nullopt; }
  int32_t is_enable_reinforcement_using_data(const std::optional<reinforcement_data>&) override { return 1; }
  bool reinforcement(int32_t in_index) override {
    reinforced.push_back(in_index);
    return true;
  }
  std::optional<disassemble_result_data> disassemble(int32_t in_index) override {
    disassembled.push_back(in_index);
    return disassemble_result_data{};
  }
  std::optional<disassemble_result_data> disassemble_using_vec(const std::vector<int32_t>& in_list) override {
    disassembled.insert(disassembled.end(), in_list.begin(), in_list.end());
    return disassemble_result_data{};
  }
  std::optional<sell_result_data> sell(int32_t in_index) override {
    sold.push_back(in_index);
    return sell_answer;
  }
  std::optional<sell_result_data> sell_using_vec(const std::vector<int32_t>& in_list) override {
    sold.insert(sold.end(), in_list.begin(), in_list.end());
    return sell_answer;
  }
  bool show_sell_confirm_popup(int32_t in_index, std::function<void()> in_callback) override {
    if (in_index < 0 || !in_callback) return false;
    if (confirm_sale) in_callback();
    return true;
  }
  bool reset_option(int32_t, int32_t) override { return false; }
  bool make(int32_t) override { return false; }
  platform::event_dispatcher& events() override { return events_; }
  platform::event_dispatcher events_;
};

class equipment_screens_fixture : public ::testing::Test {
 protected:
  // Records of the shipped equipment table the screens show.
  static constexpr int32_t SET_WEAPON = 53;
  static constexpr int32_t GRADE_B_WEAPON = 40;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    clock_ = test::boot_process(std::filesystem::path(VESK_BINARY_DIR) / "test-equipment-screens" /
                                (std::string(info->test_suite_name()) + "." + info->name() + ".db"));
    ASSERT_TRUE(clock_);
    stage_ = test::boot_display();
    stage_->set_color(0x305060);
    test::load_equipment_tables();
    if (with_equipment_atlas())
      common_lib::image::image_manager::getInstance().asset_store().add_atlas(
          common_lib::image::image_manager::TEXTURE_ATLAS_EQUIPMENT, platform::placeholder::make_atlas("equipment"));
    inventory().reset(false);
    contents::equipment::logic::set_info::equipment_set_info_manager::getInstance().reset();
    contents::equipment::logic::equipment_album_info::equipment_album_info_manager::getInstance().reset(false);
    blacksmith_ = std::make_shared<fake_blacksmith>();
    logic::services::service_slot<logic::services::blacksmith_service>::install(blacksmith_);
    test::frame(nullptr, 0);
  }
  void TearDown() override {
    inventory().reset(false);
    test::shut_down(stage_);
  }
  // A test of what happens without item pictures turns this off.
  virtual bool with_equipment_atlas() const { return true; }

  static contents::equipment::logic::info::equipment_info_manager& inventory() {
    return contents::equipment::logic::info::equipment_info_manager::getInstance();
  }
  // A new item of the record in the inventory (not saved); its inventory index.
  static int32_t add_item(int32_t in_equipment_index) {
    return inventory().add_item_using_data_index(in_equipment_index, false, false, true);
  }
  static std::shared_ptr<contents::equipment::logic::info::equipment_info> item(int32_t in_inventory_index) {
    return inventory().get_info_using_inventory_index(in_inventory_index);
  }

  // Timers, both animation clocks and frames for in_ms, in steps of in_step_ms.
  void run(double in_ms, double in_step_ms = 10) { run_stage(stage_.get(), in_ms, in_step_ms); }
  void tap_at(float in_x, float in_y) { tap_stage_at(*stage_, in_x, in_y); }
  void tap(const platform::display_object& in_obj) { tap_stage(*stage_, in_obj); }
  static ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
  // The window of a kind as the factory made it, once built and shown (null when the
  // factory made another class).
  template <class T>
  std::shared_ptr<T> open(unsigned in_kind, const std::any& in_arg = {}, double in_settle_ms = 700) {
    popups().show(in_kind, in_arg);
    run(0);
    auto w = std::dynamic_pointer_cast<T>(popups().get_popup(in_kind));
    if (w) run(in_settle_ms);
    return w;
  }
  static bool gone(const std::shared_ptr<platform::display_object>& in_w) {
    return !in_w || in_w->is_disposed() || !in_w->visible();
  }
  // A PNG of the whole stage under build/screens/; true when it has drawn pixels.
  bool capture(const std::string& in_name) { return capture_stage(*stage_, in_name); }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
  std::shared_ptr<fake_blacksmith> blacksmith_;
};

}  // namespace vesk::equipment_screens_test
