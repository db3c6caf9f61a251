#include "stages/login/boot_services.h"

#include <any>

#include "conf.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/equipment/api/equipment_battle_stats.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/local_data.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "sound/sound_manager.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::login {

namespace {

using logic::network::Session;

constexpr int DUNGEON_INFINITY = 21;

// Grants animal 0 and the animals earned free in the infinity dungeon (every animal in
// test builds); saves once when any was new, then rebuilds the animal global buffs.
void check_animal_take() {
  namespace animal = obj::animal::logic;
  const auto positions = animal::data::local_data::getInstance().index_vec();
  if (positions.empty()) return;
  const int best = logic::services::dungeons().get_max_stage_all_time(DUNGEON_INFINITY);
  auto& owned = animal::info::animal_info_manager::getInstance();
  bool added = false;
  for (int p : positions) {
    auto row = p < 0 ? nullptr : animal::util::animal_manager::getInstance().get_data(p);
    if (!row) continue;
    if (!conf::is_test() && (row->take_stage() < 1 || row->buy_cost() > 0 || best <= row->take_stage())) continue;
    added = owned.add_item(p, false, false) || added;
  }
  added = owned.add_item(animal::data::animal_enum::INDEX_SPI, false, false) || added;
  if (added) owned.save();
  animal::util::animal_manager::getInstance().refresh_global_buff(false);
}

// The boot on the game's own services.
class default_boot_services final : public boot_services {
 public:
  platform::event_dispatcher& session_events() override { return Session::getInstance(); }
  platform::event_dispatcher& basic_info_events() override { return logic::game::game_connect_manager::getInstance(); }

  void network_check_start() override { Session::getInstance().network_check_start(); }
  bool is_network_available() override { return Session::getInstance().is_network_available(); }
  void set_network_disable(const std::string& in_reason) override {
    Session::getInstance().set_network_disable(true, in_reason);
  }
  bool send_server_ip_get_req() override { return Session::getInstance().send_server_ip_get_req(); }
  bool send_current_version_req() override { return Session::getInstance().send_current_version_req(); }
  bool need_major_update() override { return Session::getInstance().need_major_update(); }
  bool check_version() override { return Session::getInstance().check_version(); }
  bool is_popup_showing(int in_kind) override {
    return ui::popup::gpu::popup_manager::getInstance().is_show(static_cast<unsigned>(in_kind));
  }
  bool show_popup(int in_kind, bool in_argument) override {
    return ui::popup::gpu::popup_manager::getInstance().show(static_cast<unsigned>(in_kind), std::any(in_argument));
  }

  bool did_accept_terms() override { return logic::game::save_data::getInstance().did_accept_terms_and_services(); }
  void set_did_accept_terms(bool in_on) override {
    logic::game::save_data::getInstance().set_did_accept_terms_and_services(in_on);
  }
  void sound_load() override { sound::sound_manager::getInstance().load(); }

  bool has_platform_id() override { return !logic::user::user_data::getInstance().platform_user_id().empty(); }
  void clear_platform_id() override { logic::user::user_data::getInstance().set_platform_user_id(""); }
  bool save_sync_start() override {
    return logic::save_data::save_data_manager::getInstance().sync(logic::save_data::save_data_manager::STATE_NONE,
                                                                   false);
  }
  void account_make() override {
    auto& user = logic::user::user_data::getInstance();
    const std::string platform_uid = user.platform_user_uid();
    if (!platform_uid.empty() && platform_uid != user.uid()) {
      const std::string prev = user.uid();
      user.set_uid(platform_uid);
      // Sent only by builds whose server log switch is on.
      logic::log::log_connect_manager::getInstance().log_add("set uid from platform : " + platform_uid +
                                                             ", prev : " + prev);
    }
    user.check_make_account();
  }
  bool is_online_uid() override { return logic::user::user_data::getInstance().is_online_uid(); }
  bool account_register_req() override { return Session::getInstance().account_register_req(); }
  void basic_info_reset() override { logic::game::game_connect_manager::getInstance().reset(); }
  void login_offline() override { logic::user::user_data::getInstance().login_offline(true); }
  bool server_initialize() override { return Session::getInstance().initialize(); }
  bool send_basic_info_req() override { return logic::game::game_connect_manager::getInstance().send_basic_info_req(); }
  bool did_login() override { return Session::getInstance().did_login(); }

  void reset_save_version_for_newer_save() override {
    auto& user = logic::user::user_data::getInstance();
    user.set_save_version(0);
    user.set_last_save_time(0);
  }
  void write_game_version(const std::string& in_version) override {
    logic::game::save_data::getInstance().set_str_game_version(in_version);
  }
  void enter_game_step(int in_step) override {
    auto& user = logic::user::user_data::getInstance();
    switch (in_step) {
      case 2:
        obj::hero::logic::info::hero_info_manager::getInstance().add_normal();
        obj::hero::logic::info::hero_info_manager::getInstance().check_exception();
        break;
      case 3:
        // The owned items' values are clamped into the current tables (groups written
        // when one changed), before the loadouts are checked against them.
        (void)contents::equipment::logic::info::equipment_info_manager::getInstance().check_exception();
        break;
      case 5:
        obj::pet::logic::info::pet_info_manager::getInstance().check_exception();
        break;
      case 7:
        (void)contents::equipment::logic::set_info::equipment_set_info_manager::getInstance().check_exception();
        break;
      case 4: {
        // Login-time requests; each handles its own reply. Offline the queue refuses
        // them at once and the walk goes on.
        auto& ads = logic::ad::ad_connect_manager::getInstance();
        auto& users = logic::user::user_connect_manager::getInstance();
        auto& game = logic::game::game_connect_manager::getInstance();
        ads.tnkad_get();
        ads.reward_ad_version_get();
        users.user_name_set_req(user.platform_user_name());
        users.ban_get_req();
        (void)logic::services::shop().purchase_goods_reserved_get();
        (void)logic::services::shop().purchase_goods_sub_reserved_get();
        game.hero_rebirth_point_reset();
        game.infinity_tower_restore();
        // TODO: the PvP service sends the kept result again (enemy id "-1") and resets its
        // shop count here once it exists.
        break;
      }
      case 8:
        logic::user::user_connect_manager::getInstance().reward_reserve_get();
        break;
      case 10:
        (void)::vesk::contents::equipment::api::battle_stats().refresh_global_buff(false, 20, true);
        break;
      case 11:
        (void)obj::pet::logic::pet_manager::getInstance().refresh_global_buff(false, 20, true);
        break;
      case 13: {
        // Refunds the skills no longer sold as they were (popup 94), empties set slots of
        // skills no longer learned, then rebuilds the skill stats and the skill part of the
        // global buffs for the stage shown.
        auto& learned = contents::skill::logic::info::skill_info_manager::getInstance();
        (void)learned.check_exception();
        (void)contents::skill::logic::set_info::skill_set_info_manager::getInstance().check_exception();
        (void)learned.refresh_stat(true);
        (void)contents::skill::logic::skill_manager::getInstance().refresh_global_buff(false);
        break;
      }
      case 14:
        (void)contents::buff_doll::logic::buff_doll_manager::getInstance().refresh_global_buff(false);
        break;
      case 19: {
        // Under a period the gold and knight dolls carry the period ratio; a doll that
        // was put back on it rebuilds the doll part, which step 14 filled from the old
        // ratio. Then the main-dungeon repair: once the infinity dungeon is reached the
        // main progression counts as passed.
        // TODO: the bolteron soul-stone reserve joins this step once its service exists.
        if (contents::buff_doll::logic::buff_doll_info_manager::getInstance().repair_period_ratio())
          (void)contents::buff_doll::logic::buff_doll_manager::getInstance().refresh_global_buff(false);
        auto& dungeons = contents::dungeon::logic::dungeon_info_manager::getInstance();
        auto main = dungeons.get_item(20);
        if (dungeons.get_max_stage_all_time(21) >= 1 && main && main->max_stage_all_time() != 2001) {
          main->reset_stage(1, 1, 2001);
          dungeons.save();
        }
        break;
      }
      case 20:
        Session::getInstance().platform_add_req(logic::game::game_enum::platform_type(), user.platform_user_id(),
                                                user.uid(), user.save_version());
        break;
      case 22:
        if (Session::getInstance().did_login() && user.is_recent_login_offline())
          user.set_is_recent_login_offline(false);
        if (conf::is_mobile() && Session::getInstance().is_network_available()) {
          auto& hub = logic::game::game_manager::getInstance();
          hub.dispatch_event(logic::game::game_enum::EVENT_ANE_SET_USER_INFO);
          hub.dispatch_event(logic::game::game_enum::EVENT_IAP_INIT);
        }
        if (conf::is_balancing_test()) {
          // Every table artifact, at twice its maximum level, saved and buffed once.
          auto& artifacts = contents::artifact::logic::info::artifact_info_manager::getInstance();
          (void)artifacts.save();
          for (int32_t index : contents::artifact::logic::data::local_data::getInstance().index_vec())
            (void)artifacts.add_item(index, false, false);
          (void)artifacts.save();
          (void)contents::artifact::logic::artifact_manager::getInstance().refresh_global_buff(false);
        }
        break;
      case 9:
        // The owned artifacts' abilities, then their part of the global buffs.
        (void)contents::artifact::logic::info::artifact_info_manager::getInstance().refresh_stat(false);
        (void)contents::artifact::logic::artifact_manager::getInstance().refresh_global_buff(false);
        break;
      case 6:
        // The ring pet inventory's repair, after the pets' and before the loadouts'.
        (void)logic::services::ring_pets().check_exception();
        break;
      case 15:
        (void)logic::services::ring_pets().refresh_global_buff(false, -1, true);
        break;
      case 16:
        (void)contents::equipment::logic::equipment_manager::getInstance().refresh_global_buff_album(false);
        break;
      case 17:
        check_animal_take();
        break;
      default:
        // TODO: step 12 restarts the reward boxes' countdowns
        // (reward_box_info_manager.refresh_cooltime) and step 18 counts the login daily
        // mission once tutorial 1 is finished (daily_mission_info_manager.add_value(5, 1,
        // save, refresh)); neither the reward boxes nor the daily missions are built.
        break;
    }
  }
  int game_speed_buff_type() override { return logic::game::save_data::getInstance().game_speed_buff_type(); }
  void game_speed_buff(int in_type, int in_seconds) override {
    (void)logic::game::save_data::getInstance().game_speed_buff(in_type, in_seconds);
  }
  bool is_tutorial_finished(int in_id) override {
    return tutorial::tutorial_data_manager::getInstance().is_exist(in_id);
  }
  bool start_tutorial(int in_id) override { return tutorial::tutorial_manager::getInstance().start(in_id); }
  bool is_banned() override { return logic::user::user_connect_manager::getInstance().is_banned(); }
};

std::shared_ptr<boot_services>& slot() {
  static std::shared_ptr<boot_services> instance;
  return instance;
}

}  // namespace

boot_services& boot_services::get() {
  if (!slot()) slot() = std::make_shared<default_boot_services>();
  return *slot();
}

void boot_services::install(std::shared_ptr<boot_services> in_services) { slot() = std::move(in_services); }
void boot_services::reset() { slot().reset(); }

}  // namespace vesk::stages::login
