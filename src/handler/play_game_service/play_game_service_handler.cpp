/*
 * Turns game-wide events into calls on the game service extension and turns the extension's
 * answers into sign-in state. login_state_ steers nearly everything: a sign-in moves it to
 * LOGIN_STATE_ING and then to OK or FAIL, and scores, achievements and the service's screens need
 * OK. FAIL holds until a re-login event resets it. A failed sign-in is announced with
 * EVENT_PLATFORM_LOGIN_COMPLETE, a successful one goes on to a server request. init has to run
 * first, since it creates the extension and registers the listeners.
 */
#include "handler/play_game_service/play_game_service_handler.h"

#include "com/quill/playgameservice/extensionplaygameservice.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/leaderboard/leaderboard_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/native_extension.h"

namespace vesk::handler::play_game_service {

using logic::game::game_enum;
using logic::game::game_manager;

namespace {
// Called before the sign-in and before the service's screens open, so that coming back from them
// is not handled as a return from time away.
void clear_time_away_flag() {
  logic::services::offline_mode().set_check_take_reward_when_comback_from_background(false);
}
// An event without a status gives an empty string, which on_login_ans treats as a failed sign-in.
std::string level_of(const platform::common_event& in_e) {
  const auto* status = in_e.get<platform::extension_status>();
  return status == nullptr ? std::string() : status->level;
}
}  // namespace

play_game_service_handler::play_game_service_handler() = default;
// Needs the complete extension type, which the header only forward-declares.
play_game_service_handler::~play_game_service_handler() = default;

// Can be called again: the extension is kept and the listeners are not added twice. The extension
// must exist first, because add_ane_event refuses to run without it.
void play_game_service_handler::init() {
  if (!wrapper_) wrapper_ = std::make_unique<com::quill::playgameservice::extensionplaygameservice>();
  add_ane_event();
}

bool play_game_service_handler::add_ane_event() {
  if (did_add_listeners_ || !wrapper_) return false;
  // Without this flag a second call would register each listener again, and one score would be
  // submitted twice.
  did_add_listeners_ = true;
  auto& hub = game_manager::getInstance();
  listeners_.push_back(
      platform::listen(hub, game_enum::EVENT_PLATFORM_LOGIN, [this](const auto&) { on_platform_login(); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_RE_LOGIN, [this](const auto&) { on_re_login(); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_LOAD_DATA, [this](const auto&) { on_load_data(); }));
  auto& boards = logic::leaderboard::leaderboard_manager::getInstance();
  listeners_.push_back(platform::listen(boards, logic::leaderboard::leaderboard_manager::EVENT_SUBMIT,
                                        [this](const platform::common_event& in_e) {
                                          // Events whose data is not of the expected type are
                                          // dropped here, so leaderboard_submit never works on a
                                          // null pointer.
                                          const auto* data = in_e.get<logic::leaderboard::submit_data>();
                                          if (data == nullptr) return;
                                          leaderboard_submit(data->id, data->value);
                                        }));
  listeners_.push_back(platform::listen(boards, logic::leaderboard::leaderboard_manager::EVENT_SHOW,
                                        [this](const platform::common_event& in_e) { onLeaderboardShow(in_e); }));
  auto& achievements = logic::achievement::achievement_manager::getInstance();
  listeners_.push_back(platform::listen(achievements, logic::achievement::achievement_manager::EVENT_COMPLETE,
                                        [this](const platform::common_event& in_e) {
                                          const auto* id = in_e.get<std::string>();
                                          if (id == nullptr) return;
                                          achievement_submit(*id);
                                        }));
  listeners_.push_back(platform::listen(achievements, logic::achievement::achievement_manager::EVENT_SHOW,
                                        [this](const platform::common_event& in_e) { onAchievementShow(in_e); }));
  listeners_.push_back(platform::listen(*wrapper_, "login_ans",
                                        [this](const platform::common_event& in_e) { on_login_ans(level_of(in_e)); }));
  listeners_.push_back(platform::listen(*wrapper_, "error", [this](const platform::common_event&) { on_error(); }));
  return true;
}

bool play_game_service_handler::login_ane() {
  if (!wrapper_) return false;
  game_enum::DEACTIVATE_NOT_PAUSE = true;
  clear_time_away_flag();
  // Set before the extension is called; an answer delivered during login() would otherwise have
  // its OK or FAIL overwritten by ING.
  login_state_ = LOGIN_STATE_ING;
  wrapper_->login(conf::is_debug());
  return true;
}

// After a failure this does nothing until on_re_login has cleared the state. The network check
// comes before the OK check, so a player who is signed in but offline also ends in login_fail and
// loses the stored platform id and name.
void play_game_service_handler::on_platform_login() {
  if (login_state_ == LOGIN_STATE_FAIL) return;
  if (!logic::network::Session::getInstance().is_network_available()) {
    login_fail();
    return;
  }
  // Already signed in: the extension is not asked again, only the server request is repeated with
  // the stored id.
  if (login_state_ == LOGIN_STATE_OK) {
    logic::network::Session::getInstance().platform_get_req(game_enum::platform_type(),
                                                            logic::user::user_data::getInstance().platform_user_id());
    return;
  }
  login_fail_count_ = 0;
  login_ane();
}

// A completed sign-in survives. FAIL goes back to NONE, which lets the next EVENT_PLATFORM_LOGIN
// try again.
void play_game_service_handler::on_re_login() {
  if (login_state_ != LOGIN_STATE_OK) login_state_ = LOGIN_STATE_NONE;
  login_fail_count_ = 0;
}

// Reads "ok|id|name" or a failure with its reason in the second field. "ok|p7|Kim" stores id "p7"
// and name "Kim"; "ok|p7" stores an empty name. An answer that comes after the failure was
// announced, or once the login stage has been left, is ignored, so a late one cannot reopen a
// finished sign-in.
void play_game_service_handler::on_login_ans(const std::string& in_level) {
  if (login_state_ == LOGIN_STATE_FAIL) return;
  if (vesk::logic::services::stages().current_stage_id() != common_lib::stage::stage_enum::ID_LOGIN) return;
  auto fields = logic::network::http_connect::split(in_level, '|');
  if (!fields.empty() && fields[0] == "ok") {
    login_state_ = LOGIN_STATE_OK;
    auto& user = logic::user::user_data::getInstance();
    user.set_platform_user_id(fields.size() > 1 ? fields[1] : "");
    user.set_platform_user_name(fields.size() > 2 ? fields[2] : "");
    logic::network::Session::getInstance().platform_get_req(game_enum::platform_type(), user.platform_user_id());
    return;
  }
  std::string reason = fields.size() > 1 ? fields[1] : "";
  if (reason == "stop") {
    ++login_fail_count_;
    // Only the reason "stop" can lead to a retry. With LOGIN_TRY_COUNT at 0 the first stop raises
    // the count to 1, 1 <= 0 is false, and the sign-in fails at once; a limit of 2 would allow two
    // retries and fail on the third stop.
    if (login_fail_count_ <= LOGIN_TRY_COUNT) {
      retry_.set_timeout([this] { login_ane(); }, 10);
      return;
    }
  }
  login_fail();
}

// The state and the emptied user fields are in place before the event goes out, so its listeners
// already see the final result.
void play_game_service_handler::login_fail() {
  login_state_ = LOGIN_STATE_FAIL;
  auto& user = logic::user::user_data::getInstance();
  user.set_platform_user_id("");
  user.set_platform_user_name("");
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PLATFORM_LOGIN_COMPLETE);
}

// EVENT_SYNC_COMPLETE is sent from here whenever no download starts: not signed in, not on the
// login stage, or save_data_get() returning false. When it returns true, nothing is sent here.
void play_game_service_handler::on_load_data() {
  auto sync_complete = [] { game_manager::getInstance().dispatch_event(game_enum::EVENT_SYNC_COMPLETE); };
  if (login_state_ != LOGIN_STATE_OK) return sync_complete();
  if (vesk::logic::services::stages().current_stage_id() != common_lib::stage::stage_enum::ID_LOGIN)
    return sync_complete();
  if (!logic::user::user_connect_manager::getInstance().save_data_get()) sync_complete();
}

void play_game_service_handler::on_error() {
  logic::network::Session::getInstance().set_network_disable(true, "platform");
}

// The extension is tested first because the submit methods use wrapper_ right after this returns
// true.
bool play_game_service_handler::can_use_service() const {
  return wrapper_ && login_state_ == LOGIN_STATE_OK && logic::network::Session::getInstance().is_network_available();
}

bool play_game_service_handler::leaderboard_submit(const std::string& in_id, double in_value) {
  if (!can_use_service()) return false;
  wrapper_->leaderboard_submit(in_id, in_value);
  // True means a non-empty id was handed to the extension, not that the service accepted the
  // score.
  return !in_id.empty();
}

bool play_game_service_handler::achievement_submit(const std::string& in_id) {
  if (!can_use_service()) return false;
  wrapper_->achievement_submit(in_id);
  return !in_id.empty();
}

// A missing service is tested before the network, since going online would not help there: a
// device without boards that is also offline gets GAME_SERVICE_UNAVAILABLE. A player who is online
// but not signed in gets NETWORK_REQUIRED, because can_use_service covers both conditions.
bool play_game_service_handler::can_show_service() const {
  // The boards and achievements are the game service's own screens: the player is told
  // when this device has none, or when the service is not reachable now.
  const char* key = !wrapper_ || !wrapper_->has_context() || !wrapper_->has_boards() ? "GAME_SERVICE_UNAVAILABLE"
                    : !can_use_service()                                             ? "NETWORK_REQUIRED"
                                                                                     : nullptr;
  if (!key) return true;
  (void)logic::services::popups().show_notice(logic::lang::lang_manager::getInstance().get_text_using_str(key));
  return false;
}

void play_game_service_handler::onLeaderboardShow(const platform::common_event&) {
  // Passing this check also guarantees that wrapper_ is set for the call below.
  if (!can_show_service()) return;
  clear_time_away_flag();
  wrapper_->leaderboard_show();
}

void play_game_service_handler::onAchievementShow(const platform::common_event&) {
  if (!can_show_service()) return;
  clear_time_away_flag();
  wrapper_->achievement_show();
}

// Unlike the submit methods, save and load check neither sign-in nor network; true only says that
// the extension was called.
bool play_game_service_handler::save(const std::string& in_text, const std::string& in_name) {
  if (!wrapper_) return false;
  wrapper_->save(in_text, in_name);
  return true;
}

bool play_game_service_handler::load(const std::string& in_name) {
  if (!wrapper_) return false;
  wrapper_->load(in_name);
  return true;
}

}  // namespace vesk::handler::play_game_service
