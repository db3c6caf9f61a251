/*
 * Carries the application from boot to exit. The constructor picks the content address; init then
 * builds the handler, timers, services and display in a fixed order, and after that the code runs
 * on events from the device services and the game hub. Activation and deactivation can come from
 * either source and share the flag DEACTIVATE_NOT_PAUSE, which tells whether the last deactivation
 * really paused the game. Delayed work goes through three separate timers. Leaving has two parts:
 * on_exit_game schedules the quit call, and save_before_exit writes the saved groups.
 */
#include "main_document.h"

#include <any>
#include <string>

#include "back_btn_manager.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/event/api/event_offers.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "gpu_main.h"
#include "handler/ane_handler_android.h"
#include "handler/ga_handler.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/common_atlas_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/trace.h"
#include "platform/display/display_stage.h"
#include "service_installer.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "update/data_update.h"

namespace vesk {

using logic::enums;
using logic::game::game_enum;
using logic::game::game_manager;

// The width and height given here are provisional: init replaces both with what the platform
// handler reports. The quit callback may be empty, so on_exit_game tests it before calling.
main_document::main_document(platform::display_stage& in_stage, double in_full_width, double in_full_height,
                             double in_frame_rate, std::function<void()> in_quit)
    : stage_(in_stage),
      full_width_(in_full_width),
      full_height_(in_full_height),
      frame_rate_(in_frame_rate),
      quit_(std::move(in_quit)) {
  set_cdn_url();
}

// The device and hub callbacks capture a raw this, so their handles are dropped before any member
// is destroyed.
main_document::~main_document() { listeners_.clear(); }

// Chooses where content is read from: the configured base address when the resources are already
// loaded, otherwise the download folder under the storage root.
void main_document::set_cdn_url() {
  if (enums::is_resource_already_loaded()) {
    conf::set_cdnurl(conf::baseurl());
    return;
  }
  // With a root of "/data/app" the address becomes "/data/app/" followed by CDN_DEFAULT_PATH.
  // Users such as animal_data append their path straight to it without adding a separator.
  conf::set_cdnurl(platform::storage_files::getInstance().root().string() + "/" + enums::CDN_DEFAULT_PATH);
  // This row reads most of its content from its downloads: without an address to download
  // from, a player would see placeholders, or the boot held at a popup, with no word why.
  if (update::data_update::server_url().empty())
    platform::trace_warning("content",
                            "no content server given (--content-server): nothing can be downloaded, and "
                            "this row reads its content from downloads only (storage/" +
                                std::string(enums::CDN_DEFAULT_PATH) +
                                ": all but the title screen, the fonts and the message boxes), so what "
                                "no earlier run downloaded is a placeholder; a game server that answers "
                                "without a content version, or with a newer one, holds the boot at the "
                                "network error popup");
}

// Must run after the handler has settled the full size, because the screen metrics are derived
// from these members. The stage height is passed beside the full height as a separate value.
void main_document::compute_geometry() {
  enums::set_screen_metrics(full_width_, full_height_, stage_.stage_height(), frame_rate_);
  if (conf::is_debug()) {
    platform::trace(
        TAG, "os : " + enums::OS + ", size : " + std::to_string(full_width_) + " x " + std::to_string(full_height_));
    platform::trace(TAG, "WIDTH " + std::to_string(enums::WIDTH) + " HEIGHT " + std::to_string(enums::HEIGHT) +
                             " REAL_WIDTH " + std::to_string(enums::REAL_WIDTH) + " REAL_HEIGHT " +
                             std::to_string(enums::REAL_HEIGHT) + " RATIO " + std::to_string(enums::RESOLUTION_RATIO));
  }
}

// The order matters throughout: size before geometry, timers before listeners, services before the
// GPU root, and the root's placement near the end because it sets the game going.
bool main_document::init() {
  handler_ = std::make_unique<handler::ane_handler_android>();
  handler::stage_size screen{full_width_, full_height_};
  // The handler gets the constructor's size through this struct, and the two reads below take back
  // the size it settled on, which is the one the rest of the program sees.
  handler_->set_full_screen(&screen);
  full_width_ = handler_->full_screen_width_get(&screen);
  full_height_ = handler_->full_screen_height_get(&screen);
  compute_geometry();
  // Judged on the handler's size, not on the size given to the constructor.
  bool low = enums::is_low_spec_size(full_width_, full_height_);
  conf::set_is_low_spec(low);
  // These must exist before add_event: on_activate uses the first two without a null check, so an
  // activation arriving earlier would dereference null.
  timeout_obj_ = std::make_shared<logic::util::timeout_obj>();
  purchase_timer_ = std::make_shared<logic::util::timeout_obj>();
  exit_timer_ = std::make_shared<logic::util::timeout_obj>();

  // Services go into the registry before the GPU root is created and placed, so that the boot it
  // starts can find them.
  service_installer::install();
  install_common_atlases();
  logic::save_data::save_data_manager::install_boot_loader();

  gpu_main_ = gpu_main::create();
  data_update_ = std::make_unique<update::data_update>();
  // The GPU root is inserted at index 0 further down, so the layer manager ends up after it in the
  // child order although it is added first.
  stage_.add_child(common_lib::layer::layer_manager::instance_ptr());
  platform::device_services::getInstance().set_keep_awake(true);
  // Listening starts before the GPU root is placed; a hub event raised during that placement, such
  // as a resource load request, would otherwise reach nobody.
  add_event();
  ga_handler_ = std::make_unique<handler::ga_handler>();
  // The GPU root goes on the stage last: its placement starts the hub and the login stage.
  stage_.add_child_at(gpu_main_, 0);
  gpu_main_->start();
  return true;
}

namespace {

// The boot's atlas step waits for the image manager's common groups. A group whose files
// are missing arrives as a placeholder, so the wait always ends. The listener lives in the
// document's slot: once the document is gone nothing is waited for.
class document_atlases : public logic::services::common_atlas_service {
 public:
  // Only a weak reference is kept, because the registry shares ownership of this object and could
  // hold it longer than the document lives.
  explicit document_atlases(std::weak_ptr<platform::listener_handle> in_slot) : slot_(std::move(in_slot)) {}
  // Returns true when there is nothing to wait for and false when in_done will be called on the
  // completion event. The caller goes on at once in the first case and must wait in the second.
  bool load_common_atlases(std::function<void()> in_done) override {
    auto& images = common_lib::image::image_manager::getInstance();
    auto slot = slot_.lock();
    // With the document gone no slot is left to hold a listener, so the answer is "nothing to wait
    // for" and the load is not started.
    if (!slot) return true;
    *slot = platform::listen(images, common_lib::image::image_manager::EVENT_COMPLETE_LOAD,
                             [weak = slot_, done = std::move(in_done)](const auto&) {
                               // Emptying the slot makes this a one-time listener: a later
                               // completion event of the image manager will not call done again.
                               if (auto s = weak.lock()) s->reset();
                               done();
                             });
    // The listener is already in place here, so a completion cannot slip by between starting the
    // load and listening for it. On false it stays in the slot; on true it is removed below, so
    // that a later event does not report a step the caller has already passed.
    if (!images.init_common()) return false;
    slot->reset();
    return true;
  }

 private:
  std::weak_ptr<platform::listener_handle> slot_;
};

}  // namespace

void main_document::install_common_atlases() {
  // The document owns the slot and the provider sees it weakly, so destroying the document also
  // ends the wait.
  atlas_listener_ = std::make_shared<platform::listener_handle>();
  logic::services::registry::install<logic::services::common_atlas_service>(
      std::make_shared<document_atlases>(atlas_listener_));
}

// Every handle goes into listeners_, which ties the subscriptions to the document's life. The
// handler and updater callbacks test their pointers before use.
void main_document::add_event() {
  auto& device = platform::device_services::getInstance();
  listeners_.push_back(
      platform::listen(device, platform::device_services::EVENT_ACTIVATE, [this](const auto&) { on_activate(); }));
  listeners_.push_back(
      platform::listen(device, platform::device_services::EVENT_DEACTIVATE, [this](const auto&) { on_deactivate(); }));
  // The device event carries no key code here, so the back key code is supplied to pass the filter
  // in on_key_down.
  listeners_.push_back(platform::listen(device, platform::device_services::EVENT_BACK_KEY,
                                        [this](const auto&) { on_key_down(enums::BACK_KEY_CODE); }));
  auto& hub = game_manager::getInstance();
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_EXIT_GAME, [this](const auto&) { on_exit_game(); }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_ANE_INIT, [this](const auto&) {
    if (handler_) handler_->init();
  }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_RESOURCE_LOAD, [this](const auto&) {
    if (data_update_) data_update_->update();
  }));
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_ACTIVATE_MAIN, [this](const auto&) { on_activate(); }));
  listeners_.push_back(
      platform::listen(hub, game_enum::EVENT_DEACTIVATE_MAIN, [this](const auto&) { on_deactivate(); }));
}

// Works in two stages. Marking the player's info as not received and telling the handler happen on
// every deactivation; stopping the music, announcing the pause and letting the device sleep happen
// only when the game is really to pause.
void main_document::on_deactivate() {
  if (conf::is_debug())
    platform::trace(
        TAG, std::string("onDeactivate. using not pause : ") + (game_enum::DEACTIVATE_NOT_PAUSE ? "true" : "false"));
  logic::game::game_etc_manager::getInstance().set_did_receive_my_info(false);
  if (handler_) handler_->process_after_deactivate();
  // The flag is left set on this path. The next on_activate reads it to know that the music was
  // never stopped, and then clears it.
  if (game_enum::DEACTIVATE_NOT_PAUSE) return;
  sound::sound_manager::getInstance().stop_bgm();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_DEACTIVATE);
  platform::device_services::getInstance().set_keep_awake(false);
}

// Undoes on_deactivate and catches up on what may have changed while the game was away. The
// handler's own work is put off by 10 ms and the purchase check by 100 ms, so both run after the
// steps below.
void main_document::on_activate() {
  platform::device_services::getInstance().set_keep_awake(true);
  timeout_obj_->set_timeout(
      [this] {
        if (handler_) handler_->process_after_activate();
      },
      10);
  check_offline_mode_reward();
  // The flag has to be read before it is cleared on the next line. If it was true, the music kept
  // playing and no play event is sent; clearing it makes the exemption last for one deactivation
  // only.
  if (!game_enum::DEACTIVATE_NOT_PAUSE) game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
  game_enum::DEACTIVATE_NOT_PAUSE = false;
  send_packet_after_activate();
  purchase_timer_->set_timeout([this] { check_purchase_ing(); }, 100);
}

// Decides whether this return to the game counts for the offline reward. While the handler reports
// an ad showing, both flags stay as they were, so coming back from an ad neither earns the reward
// nor uses up a skip.
void main_document::check_offline_mode_reward() {
  if (handler_ && handler_->is_tnk_ad_showing()) return;
  auto& offline = contents::offline_mode::logic::offline_mode_manager::getInstance();
  if (offline.check_take_reward_when_comback_from_background()) {
    offline.set_need_take_reward(true);
  } else {
    // A false check flag skips one return only. For example, with the flag false this return gives
    // no reward and sets it to true; the next return gives one unless something has set it to
    // false again.
    offline.set_check_take_reward_when_comback_from_background(true);
    offline.set_need_take_reward(false);
  }
}

// On the login stage nothing is hidden, started or sent.
void main_document::send_packet_after_activate() {
  if (common_lib::stage::stage_manager::getInstance().current_stage_id() == common_lib::stage::stage_enum::ID_LOGIN)
    return;
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_DUNGEON_SELECT);
  (void)logic::services::expeditions().start_timer();
  (void)contents::event::api::offers().check_event_complete();
  // Asks again for the info that on_deactivate marked as not received.
  logic::user::user_connect_manager::getInstance().send_my_info_req();
}

// Leaves the purchase stage if the player came back while still on it; on any other stage it does
// nothing. Counted from activation, the move to the world stage comes after about 100 ms and the
// shop about 100 ms later.
void main_document::check_purchase_ing() {
  auto& stages = common_lib::stage::stage_manager::getInstance();
  if (stages.current_stage_id() != common_lib::stage::stage_enum::ID_PURCHASE_ING) return;
  loading::loading_manager::getInstance().hide_circle();
  stages.change_stage(common_lib::stage::stage_enum::ID_WORLD);
  // The purchase went on while the game was away: the shop opens again on its last tab.
  purchase_timer_->set_timeout(
      [] {
        // The reserved tab is read when the timer fires, not when it is set.
        auto& shop = logic::services::shop();
        (void)shop.show_shop(shop.reserved_tab());
      },
      100);
}

void main_document::on_key_down(int in_key_code) {
  if (in_key_code != enums::BACK_KEY_CODE) return;
  back_btn_manager::getInstance().touch_back_btn();
}

// Records the end time and silences the game at once, then quits after EXIT_DELAY_MS (300 ms).
void main_document::on_exit_game() {
  platform::trace(TAG, "onExitGame");
  contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_update();
  sound::sound_manager::getInstance().stop_bgm();
  platform::device_services::getInstance().set_keep_awake(false);
  // The timer is made in init, so an exit request handled without one quits immediately instead of
  // being lost.
  if (!exit_timer_) {
    if (quit_) quit_();
    return;
  }
  exit_timer_->set_timeout(
      [this] {
        if (quit_) quit_();
      },
      EXIT_DELAY_MS);
}

void main_document::save_before_exit() {
  // The cast gives null when there is no current stage or when it is not a battle, and the battle
  // step is then skipped.
  auto* battle = dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(
      common_lib::stage::stage_manager::getInstance().current_stage().get());
  // This has to come before the loop below: it only updates the groups, and the loop is what
  // writes them. Its result is ignored so that a failure here does not keep the other groups from
  // being saved.
  if (battle && battle->controller()) (void)battle->controller()->save_basic_info();
  // A group that has not loaded yet (an exit during the boot) or cannot be read refuses
  // the write and keeps what the store holds.
  common_lib::save_data::save_transaction transaction;
  // The transaction is opened before the first save so that all the writes fall inside it. Entries
  // without an instance are skipped, and one group's refusal does not stop the rest.
  for (const auto& item : logic::save_data::info::save_obj_info_manager::getInstance().items())
    if (auto* group = item.instance()) (void)group->save();
  // A failed commit is only traced; the exit goes on either way.
  if (!transaction.commit()) platform::trace_warning(TAG, "the save on the way out was not stored");
}

}  // namespace vesk
