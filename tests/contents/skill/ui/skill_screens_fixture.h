/*
 * Prepares the game data and service fakes that the skill screen tests run on, and offers short
 * helpers to change and read that state. SetUp runs the base fixture first, loads the tables,
 * empties the learned skills and sets, and then installs the fakes in the service registry. The
 * fixture keeps a pointer to each fake, so a test sets and reads the same object that the screens
 * reach through the registry. Learned skills and sets live in singletons shared by all tests of
 * the process, which is why they are emptied both before and after a test.
 */
#pragma once
// The skill screens' fixture: the popup fixture with the shipped skill, monster and hero
// tables, empty learned skills and sets, and fakes of the tutorial and mission services
// that a test can set.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"

namespace vesk::popups_test {

// A tutorial that a test steers by hand: playing holds the running type, with 0 for none, and the
// counters record what the screens asked for.
struct fake_tutorial : logic::services::null_tutorial_service {
  int playing = 0;
  int ended = 0;
  int steps = 0;
  // Type 0 asks whether any tutorial runs. With playing at 10, is_playing(0) and is_playing(10)
  // are true and is_playing(41) is false; with playing at 0 every answer is false.
  bool is_playing(int in_type) override { return playing != 0 && (in_type == 0 || in_type == playing); }
  int current_type() override { return playing; }
  // Stops the tutorial as well as counting, so later is_playing() calls see none running. The
  // count is raised before the comparison, so the result is true.
  bool end() override {
    playing = 0;
    return ++ended > 0;
  }
  // Here 0 is no wildcard as it is in is_playing(): one of the two arguments has to equal playing
  // for the step to count.
  bool next_step_if_playing(int in_a, int in_b) override {
    if (playing != in_a && playing != in_b) return false;
    return ++steps > 0;
  }
  platform::event_dispatcher& events() override { return hub; }
  // The object is recorded even when no tutorial plays; only the return value depends on playing.
  bool next_step_using_obj(const platform::display_object* in_obj, double, double, double, double) override {
    pointed = in_obj;
    return playing != 0;
  }
  // Sends a step's request to the screens.
  void request(int in_state) {
    // The payload is a JSON object such as {"type": 44} inside a std::any, so a listener has to
    // cast it to exactly nlohmann::json.
    hub.dispatch_event_with("event_change_tuto_state",
                            common_lib::event::event_record{std::any(nlohmann::json{{"type", in_state}})});
  }
  platform::event_dispatcher hub;
  const platform::display_object* pointed = nullptr;
};

struct fake_missions : logic::services::null_mission_service {
  int dragon_hunts = 0;
  // Only the value at index 19 can be set by a test; other indexes read 0.
  int32_t get_value(int32_t in_index) override { return in_index == 19 ? dragon_hunts : 0; }
};

class skill_screens_fixture : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    namespace sk = ::vesk::obj::unit::skill_record;
    ASSERT_TRUE(obj::monster::logic::data::local_data::getInstance().load_data());
    (void)obj::monster::logic::data::monster_special_ability_local_data::getInstance().load_data();
    ASSERT_TRUE(sk::active_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::passive_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::skill_monster_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::skill_hero_data::local_data::getInstance().load_data());
    ASSERT_NE(obj::hero::logic::data::local_data::getInstance().get_data(), nullptr);
    learned().reset();
    sets().reset();
    tutorial_ = std::make_shared<fake_tutorial>();
    logic::services::registry::install<logic::services::tutorial_service>(tutorial_);
    missions_ = std::make_shared<fake_missions>();
    logic::services::registry::install<logic::services::mission_service>(missions_);
  }
  void TearDown() override {
    // Emptied while the base fixture is still up, before its own TearDown runs.
    learned().reset();
    sets().reset();
    popups_fixture::TearDown();
  }
  static contents::skill::logic::skill_manager& skills() {
    return contents::skill::logic::skill_manager::getInstance();
  }
  static contents::skill::logic::info::skill_info_manager& learned() {
    return contents::skill::logic::info::skill_info_manager::getInstance();
  }
  static contents::skill::logic::set_info::skill_set_info_manager& sets() {
    return contents::skill::logic::set_info::skill_set_info_manager::getInstance();
  }
  // Learns a skill at a level without paying.
  static void learn(int32_t in_skill, int32_t in_level = 1) {
    // The level loop starts at 1, so in_level 3 makes two level_up() calls and in_level 1 makes
    // none. The stats are refreshed once, after the last level. A failed ASSERT leaves only this
    // helper, not the calling test.
    auto info = learned().add_item(in_skill, false, true);
    ASSERT_NE(info, nullptr) << in_skill;
    for (int32_t l = 1; l < in_level; ++l) ASSERT_TRUE(info->level_up()) << in_skill;
    info->refresh_stat(true, false);
  }
  static void give_stones(double in_amount) {
    ASSERT_TRUE(logic::user::user_data::getInstance().star_stone_add(in_amount, "", false));
  }
  static double stones() { return logic::user::user_data::getInstance().star_stone(); }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
  static std::string str(const std::shared_ptr<platform::text_field>& in_t) { return in_t ? in_t->text() : "<none>"; }
  // Walks from the object up to its root, since a visible button inside a hidden group is not on
  // screen. Null skips the loop and counts as not shown.
  static bool shown(const platform::display_object* in_o) {
    for (const platform::display_object* o = in_o; o; o = o->parent())
      if (!o->visible()) return false;
    return in_o != nullptr;
  }

  std::shared_ptr<fake_tutorial> tutorial_;
  std::shared_ptr<fake_missions> missions_;
};

}  // namespace vesk::popups_test
