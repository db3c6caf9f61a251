#pragma once
// The heroine's equipment management panel on the test stage: the equipment screens'
// set-up (fake clock, real equipment services, placeholder atlases, a fake blacksmith)
// plus a tutorial fake that records what the panel asks of it, and the panel of the
// normal or the PvP window built and opened on the weapon tab as the window does, on the
// stage alone or inside its heroine's window (whose joins its buttons' taps run).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_manage/equipment_manage_abstract.h"
#include "contents/equipment/ui/hero/hero_manage/hero_manage.h"
#include "contents/equipment/ui/screen_text.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/placeholder.h"

namespace vesk::hero_equipment_screens_test {

// The running tutorial as the panel sees it: the calls it gets, and whether a pointing
// step advances.
struct hero_equipment_tutorial_fake : logic::services::null_tutorial_service {
  std::vector<std::pair<int, int>> advanced_if_playing;
  std::vector<const platform::display_object*> pointed;
  int ended = 0;
  bool point_answer = true;
  bool next_step_if_playing(int in_a, int in_b) override {
    advanced_if_playing.emplace_back(in_a, in_b);
    return false;
  }
  bool next_step_using_obj(const platform::display_object* in_obj, double, double, double, double) override {
    pointed.push_back(in_obj);
    return in_obj && point_answer;
  }
  bool end() override {
    ++ended;
    return true;
  }
  platform::event_dispatcher& events() override { return events_; }
  void request(int in_type, int in_info) {
    (void)events_.dispatch_event_with(
        "event_change_tuto_state",
        common_lib::event::event_record{std::any(nlohmann::json{{"type", in_type}, {"additional_info", in_info}})});
  }
  platform::event_dispatcher events_;
};

class hero_equipment_fixture : public equipment_screens_test::equipment_screens_fixture {
 protected:
  using panel_t = contents::equipment::ui::equipment_manage::equipment_manage_abstract;

  void SetUp() override {
    equipment_screens_fixture::SetUp();
    tutorial_ = std::make_shared<hero_equipment_tutorial_fake>();
    logic::services::service_slot<logic::services::tutorial_service>::install(tutorial_);
  }
  void TearDown() override {
    if (window_) {
      panel_.reset();
      window_ = platform::dispose(window_);
    }
    panel_ = platform::dispose(panel_);
    logic::services::service_slot<logic::services::tutorial_service>::install(nullptr);
    equipment_screens_fixture::TearDown();
  }
  // Builds the panel (PvP: of loadout 3), lays it out and opens it on the weapon tab.
  void open_panel(bool in_is_pvp) {
    using namespace contents::equipment::ui::equipment_manage;
    const auto atlas = platform::placeholder::make_atlas("hero_manage");
    if (in_is_pvp)
      panel_ = equipment_manage_pvp::create(atlas, 3);
    else
      panel_ = equipment_manage::create(atlas);
    panel_->set_position(300, 4);
    common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, panel_);
    panel_->init_etc();
    ASSERT_TRUE(panel_->reset_tab());
    run(0);
  }
  // The heroine's window of the loadout (PvP: loadout 3), opened on its equipment page: panel_
  // is the window's own panel.
  void open_panel_in_window(bool in_is_pvp) {
    using common_lib::popup::popup_enums;
    window_ = open<contents::equipment::ui::hero::hero_manage::hero_manage_abstract>(
        in_is_pvp ? popup_enums::POPUP_HERO_MANAGE_PVP : popup_enums::POPUP_HERO_MANAGE,
        in_is_pvp ? std::any(3) : std::any());
    ASSERT_TRUE(window_);
    panel_ = std::dynamic_pointer_cast<panel_t>(window_->equipment());
    ASSERT_TRUE(panel_);
  }
  static std::string text(const char* in_key) { return contents::equipment::ui::screen_text::text(in_key); }
  static contents::equipment::logic::equipment_manager& eq() {
    return contents::equipment::logic::equipment_manager::getInstance();
  }

  std::shared_ptr<panel_t> panel_;
  std::shared_ptr<contents::equipment::ui::hero::hero_manage::hero_manage_abstract> window_;
  std::shared_ptr<hero_equipment_tutorial_fake> tutorial_;
};

}  // namespace vesk::hero_equipment_screens_test
