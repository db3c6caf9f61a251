/*
 * Connects the mission managers to the rest of the game. The missions struct implements the
 * mission service by forwarding calls to the line managers and the daily ones, and merges their
 * refresh events into one dispatcher. install() binds the save groups and joins the reset, the
 * repeated new day and the entry into the game; install_providers() publishes the service. Both
 * are entered in the start-up list at the end, and the state itself stays in the managers.
 */
#include "contents/mission/mission_installer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_enum.h"
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/save_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/data/save_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"
#include "contents/mission/ui/mission_pic/mission_pic_factory.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/handed_once.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::mission {

namespace {

using logic::daily_mission::daily_mission_info_manager;
using logic::mission::mission_info_manager;
using logic::mission::mission_manager;

constexpr int TUTORIAL_INTRO = 1;

// Holds no mission values, only the merged dispatcher and its listeners. Results of the managers
// are dropped where the service's method returns void.
struct missions : ::vesk::logic::services::mission_service {
  // Both senders are listened to under the line manager's EVENT_REFRESH, so the daily missions are
  // relayed only as long as their manager uses the same event name. The relayed event carries no
  // data and does not tell which manager sent it.
  missions() {
    // One sender for the screens below the missions: either manager's "event_refresh".
    for (platform::event_dispatcher* source :
         {static_cast<platform::event_dispatcher*>(&mission_info_manager::getInstance()),
          static_cast<platform::event_dispatcher*>(&daily_mission_info_manager::getInstance())})
      relays_.push_back(
          platform::listen(*source, mission_info_manager::EVENT_REFRESH, [this](const platform::common_event&) {
            events_.dispatch_event_with(mission_info_manager::EVENT_REFRESH, {});
          }));
  }
  // Mind the overloads: with two arguments this counts a daily mission, with saving and refresh
  // requested, while the version with four arguments counts a mission line. The same index
  // therefore means different things in the two.
  void add_value(int32_t in_index, int32_t in_value) override {
    (void)daily_mission_info_manager::getInstance().add_value(in_index, in_value, true, true);
  }
  // Goes to the mission lines, not the daily missions, and asks for no save; a caller that wants
  // the value stored follows with save() or uses the overload with in_is_save.
  void set_value(int32_t in_index, int32_t in_value) override {
    (void)mission_info_manager::getInstance().set_value(in_index, in_value, false);
  }
  void save() override { (void)mission_info_manager::getInstance().save(); }
  // Feeds played seconds to the daily missions' timer for the reset request; mission lines are not
  // touched.
  void add_play_time(double in_seconds) override {
    (void)logic::daily_mission::daily_mission_manager::getInstance().update_reset_req_time(in_seconds);
  }
  void set_value(int32_t in_index, int32_t in_value, bool in_is_save) override {
    (void)mission_info_manager::getInstance().set_value(in_index, in_value, in_is_save);
  }
  bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) override {
    return mission_info_manager::getInstance().add_value(in_index, in_value, in_is_save, in_need_refresh);
  }
  bool add_pet_star_add_mission(int32_t in_star) override {
    return mission_manager::getInstance().add_pet_star_add_mission(in_star);
  }
  void add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) override {
    (void)mission_manager::getInstance().add_monster_hunt_mission(in_monster_index, in_count);
  }
  void daily_mission_save() override { (void)daily_mission_info_manager::getInstance().save(); }
  // True when a reward waits in either group, whereas the next method looks at the mission lines
  // alone.
  bool has_enable_receive_reward() override {
    return mission_info_manager::getInstance().has_enable_receive_reward() ||
           daily_mission_info_manager::getInstance().has_enable_receive_reward();
  }
  bool has_enable_receive_mission_reward() override {
    return mission_info_manager::getInstance().has_enable_receive_reward();
  }
  platform::event_dispatcher& events() override { return events_; }
  void daily_mission_reset_req() override {
    (void)logic::daily_mission::daily_mission_connect_manager::getInstance().reset_req();
  }
  int32_t get_value(int32_t in_index) override { return mission_info_manager::getInstance().get_value(in_index); }
  // Gives the picture of a line labelled with the goal of its current level. in_kept is reused
  // when it is a mission picture of the same type; a null, a different kind of object or another
  // type leads to a new one. Callers must therefore go on with the returned object, which may not
  // be the one they passed, and expect nullptr for an unknown line or a type the factory does not
  // make.
  std::shared_ptr<platform::display_object> mission_pic(int32_t in_index,
                                                        std::shared_ptr<platform::display_object> in_kept) override {
    const auto base = mission_manager::getInstance().get_base_data(in_index);
    const auto info = mission_info_manager::getInstance().get_info(in_index);
    if (!base || !info) return nullptr;
    // The level may have no row in the table; the picture is then set with a goal of 0.
    const auto row = mission_manager::getInstance().get_data_using_lv(in_index, info->level());
    auto pic = std::dynamic_pointer_cast<ui::mission_pic::mission_pic_abstract>(in_kept);
    if (!pic || pic->type() != base->type()) pic = ui::mission_pic::mission_pic_factory::make(base->type());
    if (!pic) return nullptr;
    (void)pic->set_info(in_index, row ? row->clear_value() : 0);
    return pic;
  }
  std::string daily_mission_pic_path() override { return logic::daily_mission::daily_mission_manager::pic_path(); }

  // Declared before relays_ on purpose of order: members are destroyed in reverse, so the listener
  // handles go before the dispatcher their callbacks send to.
  platform::event_dispatcher events_;
  std::vector<platform::listener_handle> relays_;
};

}  // namespace

// The group names "mission" and "daily_m" tie each save object to its stored data, so changing one
// would separate it from what was saved under the old name.
void mission_installer::install() {
  auto& groups = ::vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  (void)groups.bind("mission", logic::mission::data::save_data::getInstance());
  (void)groups.bind("daily_m", logic::daily_mission::data::save_data::getInstance());
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  // Both managers are reset together, so lines and daily missions start over at the same time.
  boot.join_saved_data_reset("mission", [] {
    (void)mission_info_manager::getInstance().reset();
    (void)daily_mission_info_manager::getInstance().reset();
  });
  // The day's resets done again into a loaded copy that does not hold them, keeping what that
  // copy did since the take.
  ::vesk::logic::user::handed_once::join_kind(logic::daily_mission::daily_mission_connect_manager::NEW_DAY_KIND,
                                              [](const ::vesk::logic::user::util::held_goods::entry& in_day) {
                                                logic::daily_mission::daily_mission_connect_manager::new_day_again(
                                                    ::vesk::logic::user::handed_once::seen_of(in_day));
                                              });
  // Every entry into the game counts the day's login once the intro has been played.
  boot.join_enter_game_step(18, "mission", [] {
    // Before the intro is recorded, an entry adds nothing to the login mission. The check runs at
    // each entry, not once at installation, so a player who finishes the intro is counted from the
    // next entry on.
    if (::vesk::logic::services::tutorial().is_exist(TUTORIAL_INTRO))
      (void)daily_mission_info_manager::getInstance().add_value(logic::daily_mission::daily_mission_enum::INDEX_LOGIN,
                                                                1, true, true);
  });
}

void mission_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::mission_service>(std::make_shared<missions>());
}

// The service is registered as a provider and the wiring as a feature, two separate entries under
// the same name.
VESK_START_UP(providers, missions, &mission_installer::install_providers)
VESK_START_UP(features, missions, &mission_installer::install)

}  // namespace vesk::contents::mission
