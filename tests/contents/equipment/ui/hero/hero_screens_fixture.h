/*
 * Prepares the heroine's record and swaps two game services for fakes that a test steers through
 * plain fields. SetUp runs the equipment fixture's own first, checks that the hero data is there,
 * then installs new fakes in the service registry. The fixture shares each fake with the registry,
 * so a value written by a test is what a screen asking that service reads. Requests to the screens
 * go the other way, as events on the tutorial fake's dispatcher.
 */
#pragma once
// The hero screens' fixture: the equipment screens' process (tables, placeholder
// atlases, popup layers) with the heroine's record at chosen levels, and fakes of the
// tutorial and mission services that a test can set.
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "common_lib/event/common_event.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "platform/display/text_field.h"

namespace vesk::hero_screens_test {

struct hero_tutorial : logic::services::null_tutorial_service {
  int playing = 0;
  int ended = 0;
  int steps = 0;
  // Borrowed, not owned: meant for comparing with a living object, not for reading through once
  // the screen is gone.
  const platform::display_object* pointed = nullptr;
  double offset[4] = {0, 0, 0, 0};
  platform::event_dispatcher hub;
  // Type 0 asks for a tutorial of any type: with playing at 5, types 0 and 5 give true and 3 gives
  // false; with playing at 0 even type 0 gives false.
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  int current_type() override { return playing; }
  bool end() override {
    playing = 0;
    return ++ended > 0;
  }
  bool next_step_if_playing(int in_a, int in_b) override {
    if (playing == 0 || (playing != in_a && playing != in_b)) return false;
    return ++steps > 0;
  }
  platform::event_dispatcher& events() override { return hub; }
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    // A refused call leaves the last object and offsets as they were.
    if (!playing || !in_obj) return false;
    pointed = in_obj;
    offset[0] = in_x;
    offset[1] = in_y;
    offset[2] = in_w;
    offset[3] = in_h;
    return true;
  }
  // Sends a step's request to the screens.
  void request(int in_state) {
    hub.dispatch_event_with("event_change_tuto_state",
                            common_lib::event::event_record{std::any(nlohmann::json{{"type", in_state}})});
  }
};

struct hero_missions : logic::services::null_mission_service {
  int dragon_hunts = 0;
  // Index 19 follows the field a test sets; other indexes read 0.
  int32_t get_value(int32_t in_index) override { return in_index == 19 ? dragon_hunts : 0; }
};

class hero_screens_fixture : public equipment_screens_test::equipment_screens_fixture {
 protected:
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    ASSERT_NE(heroes().get_data(), nullptr);
    // set_hero uses info() without a null check, so a missing record has to stop the test here.
    ASSERT_NE(info(), nullptr);
    tutorial_ = std::make_shared<hero_tutorial>();
    logic::services::registry::install<logic::services::tutorial_service>(tutorial_);
    missions_ = std::make_shared<hero_missions>();
    logic::services::registry::install<logic::services::mission_service>(missions_);
  }
  static obj::hero::logic::hero_manager& heroes() { return obj::hero::logic::hero_manager::getInstance(); }
  static obj::hero::logic::info::hero_info* info() {
    return obj::hero::logic::info::hero_info_manager::getInstance().info();
  }
  static void set_hero(int32_t in_level, int32_t in_reinforcement) {
    info()->set_level(in_level);
    info()->set_reinforcement_lv(in_reinforcement);
    (void)info()->reset_did_refresh_stat();  // as the heroine's own level changes do
  }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
  // A text field's words without its markup (tags, not a bare "->"); "<none>" without
  // the field.
  static std::string plain(const std::shared_ptr<platform::text_field>& in_t) {
    if (!in_t) return "<none>";
    // A tag needs a letter right after "<" or "</", so "<b>3</b> -> 4" becomes "3 -> 4" and the
    // arrow survives.
    return std::regex_replace(in_t->text(), std::regex("</?[a-zA-Z][^>]*>"), "");
  }
  static bool shown(const platform::display_object* in_o) {
    // Climbs to the root, so a visible child under a hidden parent counts as not shown.
    for (const platform::display_object* o = in_o; o; o = o->parent())
      if (!o->visible()) return false;
    return in_o != nullptr;
  }

  std::shared_ptr<hero_tutorial> tutorial_;
  std::shared_ptr<hero_missions> missions_;
};

}  // namespace vesk::hero_screens_test
