/*
 * Puts the game's process-wide singletons behind the interface the boot states talk to, and keeps
 * the one instance they reach. The default class has no fields, so everything it reads or changes
 * lives in the session, the player record, the saves and the other managers. Apart from
 * account_make(), enter_game_step() and the save version reset, its methods are thin forwards.
 * get() fills an empty slot with the default, install() replaces what the slot holds, and reset()
 * empties it so that the next get() starts over.
 */
#include "stages/login/boot_services.h"

#include <any>

#include "conf.h"
#include "logic/ad/ad_connect_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "sound/sound_manager.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::login {

namespace {

using logic::network::Session;

// The boot on the game's own services.
class default_boot_services final : public boot_services {
 public:
  // Both senders are singletons that do not belong to this object. A listener registered through
  // them stays on the same sender when install() or reset() swaps the slot.
  platform::event_dispatcher& session_events() override { return Session::getInstance(); }
  platform::event_dispatcher& basic_info_events() override { return logic::game::game_connect_manager::getInstance(); }

  void network_check_start() override { Session::getInstance().network_check_start(); }
  bool is_network_available() override { return Session::getInstance().is_network_available(); }
  void set_network_disable(const std::string& in_reason) override {
    // A boot step that ran out of time while the server was in use: the switch's warning
    // names the step.
    Session::getInstance().set_network_disable(true, in_reason,
                                               "the boot step \"" + in_reason + "\" had no answer in time");
  }
  bool send_server_ip_get_req() override { return Session::getInstance().send_server_ip_get_req(); }
  bool send_current_version_req() override { return Session::getInstance().send_current_version_req(); }
  bool need_major_update() override { return Session::getInstance().need_major_update(); }
  bool check_version() override { return Session::getInstance().check_version(); }
  // Kinds are unsigned in the popup manager. A negative kind would wrap to a very large number
  // here, so callers have to pass zero or more.
  bool is_popup_showing(int in_kind) override {
    return ui::popup::gpu::popup_manager::getInstance().is_show(static_cast<unsigned>(in_kind));
  }
  // The flag travels in a std::any holding exactly a bool. A popup that casts it to another type,
  // such as int, gets a failed cast and no conversion.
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
  // The uid is settled before check_make_account() runs, so that call already sees an adopted one.
  // With uid "A", platform uid "B" and adoption allowed, the uid becomes "B" and the log line
  // names "A" as the previous one. When adoption is not allowed, or both are equal, only the last
  // call runs.
  void account_make() override {
    auto& user = logic::user::user_data::getInstance();
    const std::string platform_uid = user.platform_user_uid();
    if (user.may_adopt_platform_uid() && platform_uid != user.uid()) {
      // Copied before set_uid() overwrites it, because the log line below still needs the old
      // value.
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

  // The version and the time describe the same save, so they go back to zero together. Clearing
  // only one would leave the record with marks of two different states.
  void reset_save_version_for_newer_save() override {
    auto& user = logic::user::user_data::getInstance();
    user.set_save_version(0);
    user.set_last_save_time(0);
  }
  void write_game_version(const std::string& in_version) override {
    logic::game::save_data::getInstance().set_str_game_version(in_version);
  }
  // The login's own work of a step (its requests and the player record's marks), then the
  // parts the features joined to it (boot_loader::join_enter_game_step).
  void enter_game_step(int in_step) override {
    // Each case ends in break, never in return, because the joined feature parts after the switch
    // have to run for every step number, including those with no case here.
    auto& user = logic::user::user_data::getInstance();
    switch (in_step) {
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
        break;
      }
      case 8:
        (void)logic::user::user_connect_manager::getInstance().reward_reserve_get();
        break;
      // The upload depends on the link request returning true. The uid and save version are read
      // at this moment, which works because the account state comes before the enter-game state in
      // the boot order.
      case 20:
        // The link names the account the registration gave in this start, if it did: that
        // account's copy gets this start's records.
        if (Session::getInstance().platform_add_req(logic::game::game_enum::platform_type(), user.platform_user_id(),
                                                    user.uid(), user.save_version()))
          (void)logic::save_data::save_data_manager::getInstance().upload_issued_account();
        break;
      case 22:
        // The offline mark falls only after a real server login. A start that stayed offline keeps
        // it for a later one.
        if (Session::getInstance().did_login() && user.is_recent_login_offline())
          user.set_is_recent_login_offline(false);
        // Both events are held back on other platforms and without a network. The user info event
        // is dispatched before the purchase one, and that order should be kept.
        if (conf::is_mobile() && Session::getInstance().is_network_available()) {
          auto& hub = logic::game::game_manager::getInstance();
          hub.dispatch_event(logic::game::game_enum::EVENT_ANE_SET_USER_INFO);
          hub.dispatch_event(logic::game::game_enum::EVENT_IAP_INIT);
        }
        break;
      default:
        break;
    }
    (void)logic::game::boot_loader::getInstance().run_enter_game_step(in_step);
  }
  int game_speed_buff_type() override { return logic::game::save_data::getInstance().game_speed_buff_type(); }
  void game_speed_buff(int in_type, int in_seconds) override {
    (void)logic::game::save_data::getInstance().game_speed_buff(in_type, in_seconds);
  }
  // Finished means that the data manager holds an entry for this id; no separate flag is read.
  bool is_tutorial_finished(int in_id) override {
    return tutorial::tutorial_data_manager::getInstance().is_exist(in_id);
  }
  bool start_tutorial(int in_id) override { return tutorial::tutorial_manager::getInstance().start(in_id); }
  bool is_banned() override { return logic::user::user_connect_manager::getInstance().is_banned(); }
};

// A local static is built at the first call, so use during another file's static initialization
// still finds it constructed. It is returned by reference because install() and reset() change the
// stored pointer itself.
std::shared_ptr<boot_services>& slot() {
  static std::shared_ptr<boot_services> instance;
  return instance;
}

}  // namespace

// The reference is only as long-lived as the slot's content. After install() or reset() the old
// object may be destroyed, so callers should ask again and not keep it.
boot_services& boot_services::get() {
  if (!slot()) slot() = std::make_shared<default_boot_services>();
  return *slot();
}

// Installing a null pointer has the same effect as reset(): the next get() finds the slot empty
// and makes the default.
void boot_services::install(std::shared_ptr<boot_services> in_services) { slot() = std::move(in_services); }
void boot_services::reset() { slot().reset(); }

}  // namespace vesk::stages::login
