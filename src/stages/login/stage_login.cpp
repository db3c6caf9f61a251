/*
 * Runs the game's boot screen: it loads the title picture and the login atlas one after the other,
 * builds the state machine and the gauge, then fades in and enters the first boot state. From
 * there events drive it: each completion event names the state it must come from and the one that
 * follows, and change_state() refuses it in any other state. A frame listener feeds elapsed time
 * to the brain. hide() cuts the events, fades out and disposes the stage; dispose() also copes
 * with a build that is only partly done, because it cancels pending loads and tests what exists.
 */
#include "stages/login/stage_login.h"

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "platform/core/trace.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "stages/login/boot_services.h"
#include "stages/login/brain.h"
#include "stages/login/loading_gauge.h"
#include "stages/login/login_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::login {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_LOGIN,
    .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return platform::make_node<stage_login>(); })

using logic::game::game_enum;
using logic::game::game_manager;

stage_login::stage_login() = default;
// The listeners capture a raw this pointer, so they must be gone before the object is.
stage_login::~stage_login() { remove_event(); }

void stage_login::init() {
  // The title picture and the login atlas come from the application's own folder, never
  // from the downloaded content. A picture that cannot be read leaves a plain sheet and
  // the build goes on; a missing atlas arrives as a placeholder.
  std::weak_ptr<stage_login> weak = std::static_pointer_cast<stage_login>(shared_from_this());
  namespace fl = common_lib::file_loader;
  // Kept in a member because dispose() passes this same pointer to reset_callback() to cancel the
  // load. The lambda holds the stage weakly, so a load in progress neither keeps it alive nor
  // calls into a destroyed one.
  on_picture_ = fl::make_callback<void(const std::string&, const fl::bitmap_ptr&)>(
      [weak](const std::string&, const fl::bitmap_ptr& in_bitmap) {
        // A load that succeeds without a bitmap takes the same path as a failed one: a null
        // texture, and so the plain sheet.
        if (auto s = weak.lock()) s->on_title_picture(in_bitmap ? in_bitmap->texture() : nullptr);
      });
  on_picture_fail_ = fl::make_callback<void(const std::string&)>([weak](const std::string&) {
    if (auto s = weak.lock()) s->on_title_picture(nullptr);
  });
  fl::file_loader::getInstance().load_img(logic::game::game_enum::loading_img_path(), on_picture_, on_picture_fail_,
                                          true);
}

void stage_login::on_title_picture(const std::shared_ptr<platform::texture>& in_texture) {
  // Empty callbacks tell dispose() that no picture load is pending any more.
  on_picture_.reset();
  on_picture_fail_.reset();
  // Success and failure both end here. Once a background exists, a further answer is ignored, so
  // the atlas load starts only once.
  if (bg_) return;
  if (in_texture) {
    bg_ = platform::image::create(in_texture);
  } else {
    bg_ = platform::quad::create(static_cast<float>(logic::enums::WIDTH), static_cast<float>(logic::enums::HEIGHT),
                                 0x101828);
  }
  // Index 0 keeps the background beneath everything else on the stage.
  add_child_at(bg_, 0);
  std::weak_ptr<stage_login> weak = std::static_pointer_cast<stage_login>(shared_from_this());
  namespace ta = common_lib::file_loader::texture_atlas;
  on_atlas_ =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            if (auto s = weak.lock()) s->on_atlas(in_atlas);
          });
  const std::string folder = conf::baseurl() + logic::enums::IMG_BASE_PATH + LOGIN_ATLAS + "/";
  ta::texture_atlas_loader::getInstance().load(LOGIN_ATLAS, folder, folder, on_atlas_, false);
}

void stage_login::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The brain doubles as the mark that the build has run; a second atlas answer would otherwise
  // create a second brain and gauge.
  if (brain_) return;
  on_atlas_.reset();
  atlas_ = in_atlas;
  build_after_atlas();
}

void stage_login::build_after_atlas() {
  brain_ = std::make_unique<brain>(this);
  loading_gauge_ = loading_gauge::create(atlas_);
  loading_gauge_->set_position(static_cast<float>((logic::enums::WIDTH - loading_gauge::GAUGE_WIDTH) / 2), 705);
  add_child(loading_gauge_);
  // Stays invisible until show() calls start(), which also resets its count.
  loading_gauge_->hide();
  if (conf::is_debug()) {
    txt_debug_ = platform::text_field::create(static_cast<float>(logic::enums::WIDTH), 400, "", {}, 30, 0xFFFFFF);
    txt_debug_->set_halign(platform::h_align::left);
    txt_debug_->set_valign(platform::v_align::top);
    txt_debug_->set_visible(false);
    add_child(txt_debug_);
  }
  // Marked complete before show(), which returns early while check_loading() is true.
  complete_load();
  show();
}

void stage_login::show() {
  if (check_loading()) return;
  // Subscribed before the first state is entered, since a state may report completion right away
  // and that event would find no listener.
  add_event();
  if (loading_gauge_) loading_gauge_->start();
  set_visible(true);
  set_alpha(0);
  ui::popup::gpu::popup_manager::getInstance().hide(common_lib::popup::popup_enums::POPUP_STAT);
  // Takes a fade-out still in progress off the juggler, so it does not work against the fade-in.
  stop_fade();
  auto self = std::static_pointer_cast<stage_login>(shared_from_this());
  std::weak_ptr<stage_login> weak = self;
  fade_ = platform::juggler::main().tween_to(self, FADE_IN_DURATION, platform::transition::linear);
  fade_->fade_to(1).on_complete([weak] {
    if (auto s = weak.lock()) {
      s->fade_.reset();
      // The boot begins only when the stage is fully visible. An expected state of -1 means that
      // any current state is accepted.
      s->change_state(static_cast<int>(login_enum::STATE_NETWORK_STATE_CHECK), -1);
    }
  });
}

void stage_login::hide() {
  if (!visible()) return;
  // This also drops the frame listener, so the brain gets no more updates during the fade-out.
  remove_event();
  common_lib::file_loader::particle::particle_loader::getInstance().dispose();
  common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().dispose();
  loading::loading_manager::getInstance().show_circle(true);
  stop_fade();
  auto self = std::static_pointer_cast<stage_login>(shared_from_this());
  std::weak_ptr<stage_login> weak = self;
  fade_ = platform::juggler::main().tween_to(self, FADE_OUT_DURATION, platform::transition::linear);
  fade_->fade_to(0).on_complete([weak] {
    // The locked pointer keeps the stage alive through its own dispose(), even if that releases
    // the last other owner.
    auto s = weak.lock();
    if (!s) return;
    s->fade_.reset();
    s->set_visible(false);
    if (s->loading_state() == COMPLETE_LOAD) s->dispose();
  });
}

void stage_login::dispose() {
  auto& files = common_lib::file_loader::file_loader::getInstance();
  // The callback pointer identifies the load to cancel, so it has to be passed on before it is
  // reset. The atlas callback below follows the same order.
  if (on_picture_) files.reset_callback(on_picture_);
  on_picture_.reset();
  on_picture_fail_.reset();
  if (on_atlas_) common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().reset_callback(on_atlas_);
  on_atlas_.reset();
  stop_fade();
  remove_event();
  if (loading_gauge_) loading_gauge_->hide();
  loading_gauge_.reset();
  txt_debug_.reset();
  bg_.reset();
  // Cleared while the stage is still intact, before the brain is destroyed and before the base
  // class disposes the rest.
  if (brain_) brain_->clear();
  brain_.reset();
  if (atlas_) common_lib::file_loader::texture_atlas::texture_atlas_loader::getInstance().release_atlas(atlas_);
  atlas_.reset();
  stage_abstract::dispose();
}

void stage_login::stop_fade() {
  // The juggler is told first, because the raw pointer it is given comes from fade_, which is
  // dropped next.
  if (fade_) platform::juggler::main().remove(fade_.get());
  fade_.reset();
}

// Returns false without a brain or when the current state is not the expected one. This makes late
// and repeated events harmless: a second data load completion expects state 4, so it is refused
// once the brain stands at 9.
bool stage_login::change_state(int in_next, int in_expected) {
  if (!brain_) return false;
  if (in_expected != -1 && in_expected != brain_->current_state_type()) return false;
  int from = brain_->current_state_type();
  // Traced before the change: a state's enter can chain on into the next ones.
  if (conf::is_debug() && in_next != from && brain_->get_state(in_next))
    platform::trace(TAG, "boot state " + std::to_string(from) + " -> " + std::to_string(in_next));
  return brain_->change_state(in_next);
}

void stage_login::on_frame(double in_elapsed) {
  // A frame in which no time passed is skipped, and so is one without a brain, as before the build
  // or after dispose().
  if (in_elapsed == 0 || !brain_) return;
  brain_->update_state_machine(in_elapsed);
  platform::skeleton_world_clock::getInstance().advance_time(in_elapsed);
}

void stage_login::add_event() {
  // show() can be called more than once; without this flag every listener would be registered
  // again.
  if (did_add_event_) return;
  did_add_event_ = true;
  auto& hub = game_manager::getInstance();
  // The senders are taken from the services installed at this moment. Services installed later are
  // not heard until the listeners are removed and added again.
  auto& services = boot_services::get();
  // Each completion event asks for the next state from its predecessor only.
  auto guarded = [this](platform::event_dispatcher& in_sender, const char* in_event, unsigned in_from, unsigned in_to) {
    // The two ids are captured by value, since the listener outlives this call and its parameters.
    listeners_.push_back(platform::listen(in_sender, in_event, [this, in_from, in_to](const auto&) {
      change_state(static_cast<int>(in_to), static_cast<int>(in_from));
    }));
  };
  using e = login_enum;
  // The event's payload is not read, so an offline result moves on to the server list state just
  // as an online one does.
  guarded(hub, game_enum::EVENT_SERVER_STATUS_RESULT, e::STATE_NETWORK_STATE_CHECK, e::STATE_SERVER_IP_GET);
  guarded(services.session_events(), EVENT_NEXT_STATE_AFTER_SERVER_IP_GET, e::STATE_SERVER_IP_GET,
          e::STATE_SERVER_MAINTENANCE);
  guarded(services.session_events(), EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK, e::STATE_SERVER_MAINTENANCE,
          e::STATE_SERVICE_TERMS_SHOW);
  guarded(hub, game_enum::EVENT_SERVICE_TERMS_COMPLETE, e::STATE_SERVICE_TERMS_SHOW, e::STATE_RESOURCE_LOAD);
  guarded(hub, game_enum::EVENT_RESOURCE_LOAD_COMPLETE, e::STATE_RESOURCE_LOAD, e::STATE_DATA_LOAD);
  guarded(hub, game_enum::EVENT_DATA_LOAD_COMPLETE, e::STATE_DATA_LOAD, e::STATE_SAVE_DATA_LOAD);
  guarded(hub, game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE, e::STATE_SAVE_DATA_LOAD, e::STATE_ATLAS_LOAD);
  guarded(hub, game_enum::EVENT_ATLAS_LOAD_COMPLETE, e::STATE_ATLAS_LOAD, e::STATE_ANE_INIT);
  guarded(hub, game_enum::EVENT_ANE_INIT_COMPLETE, e::STATE_ANE_INIT, e::STATE_PLATFORM_LOGIN);
  guarded(hub, game_enum::EVENT_PLATFORM_LOGIN_COMPLETE, e::STATE_PLATFORM_LOGIN, e::STATE_SYNC_CHECK);
  guarded(hub, game_enum::EVENT_SYNC_COMPLETE, e::STATE_SYNC_CHECK, e::STATE_ACCOUNT_MAKE);
  guarded(services.session_events(), EVENT_ACCOUNT_REGISTER_COMPLETE, e::STATE_ACCOUNT_MAKE, e::STATE_SERVER_LOGIN);
  guarded(services.session_events(), EVENT_SERVER_LOGIN_COMPLETE, e::STATE_SERVER_LOGIN, e::STATE_BASIC_INFO_SEND);
  guarded(services.basic_info_events(), EVENT_RECEIVED_BASIC_INFO_PACKET, e::STATE_BASIC_INFO_SEND,
          e::STATE_ENTER_GAME);
  // With -1 as the expected state, a failure is accepted at any point of the boot.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_LOGIN_FAIL, [this](const auto&) {
    change_state(static_cast<int>(login_enum::STATE_LOGIN_FAIL), -1);
  }));
  // Acceptance is stored first, then the completion event is dispatched. The guarded listener
  // above picks that up and moves from the terms state to the resource load, so no state change is
  // made here.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_AGREE_SERVICE_TERMS, [](const auto&) {
    boot_services::get().set_did_accept_terms(true);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVICE_TERMS_COMPLETE);
  }));
  // Only fills the gauge to 100; the brain's state is left alone.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_LOGIN_COMPLETE, [this](const auto&) {
    if (loading_gauge_) loading_gauge_->complete();
  }));
  listeners_.push_back(
      platform::listen(hub, game_enum::EVENT_TOUCH_BACK_BTN, [this](const auto&) { show_exit_question(); }));
  // The debug text field exists only in debug builds. A message with no characters hides the field
  // again.
  listeners_.push_back(platform::listen(hub, game_enum::EVENT_DEBUG_TEXT, [this](const auto& in_ev) {
    if (!txt_debug_) return;
    const auto* rec = in_ev.template get<common_lib::event::debug_record>();
    if (!rec) return;
    txt_debug_->set_text(rec->msg);
    txt_debug_->set_visible(!rec->msg.empty());
  }));
  // Frames come from the display root and the time step from the game manager. Without a root no
  // frame listener is added, and the brain gets no timed updates.
  if (auto root = hub.gpu_root()) {
    listeners_.push_back(platform::listen(*root, platform::display_events::ENTER_FRAME, [this](const auto&) {
      on_frame(game_manager::getInstance().elapsed_time());
    }));
  }
}

// Clearing the flag along with the listeners lets a later show() subscribe afresh.
void stage_login::remove_event() {
  listeners_.clear();
  did_add_event_ = false;
}

void stage_login::show_exit_question() {
  auto& texts = logic::lang::lang_manager::getInstance();
  // The question stands alone: no toast covers its top.
  logic::notice::notice_manager::getInstance().hide_notices();
  // The yes button only dispatches the exit event and leaves the closing to its listeners. The no
  // button has no callback, so choosing it starts nothing here.
  ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", texts.get_text(logic::lang::lang_enum::EXIT),
      {{0, [] { game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME); },
        texts.get_text(logic::lang::lang_enum::YES)},
       {1, nullptr, texts.get_text(logic::lang::lang_enum::NO)}});
}

}  // namespace vesk::stages::login
