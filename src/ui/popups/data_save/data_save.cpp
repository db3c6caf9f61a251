/*
 * Runs one save from the moment the window appears to its result. The first accepted show moves
 * state_ from idle to saving, onShow sends the upload and arms a timer, and set_result ends the
 * wait. It is reached from the upload's answer, a refused send, the timer or the game service's
 * failure event. show_state derives the text, the button and the outside tap from state_ alone, so
 * a change of state only needs that one call to reach the screen.
 */
#include "ui/popups/data_save/data_save.h"

#include <nlohmann/json.hpp>

#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/data_save/obj/data_save_upload.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::data_save {

using kit = ui::util::gpu::util;
namespace lang = logic::lang;

namespace {
// One slot shared by all windows of this kind, a function-local static so that it is built on
// first use. An empty function means the real upload, which is what start_upload and its timer
// test for.
data_save::uploader_fn& uploader() {
  static data_save::uploader_fn fn;
  return fn;
}
}  // namespace

void data_save::set_uploader(uploader_fn in_fn) { uploader() = std::move(in_fn); }

data_save::data_save(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true), timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {}

data_save::~data_save() = default;

void data_save::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("common_popup", "common_popup/", true);
}

void data_save::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = popups_util::init_bg(g, atlas_, 425, 440);
  txt_desc_ = kit::init_text(g, 14, 51, 397, 308, 24, 0xFFFFFF, popups_util::font(), "center", "center", true);
  // Without the atlas or this texture the window has no confirm button, so later uses of
  // btn_confirm_ check for null.
  if (auto yes = atlas_ ? atlas_->get_texture("btn_yes") : nullptr) {
    // The handler holds the window weakly: the window owns the button, and a strong pointer would
    // let the two keep each other alive.
    std::weak_ptr<display_object> weak = weak_from_this();
    btn_confirm_ = kit::init_text_btn(
        g, yes, nullptr, true,
        [weak](const platform::common_event&) {
          if (auto self = std::static_pointer_cast<data_save>(weak.lock())) self->click_confirm();
        },
        popups_util::text(lang::lang_enum::CONFIRM), 0, 380, 15, 2, 173, 37, 22, 0xFFFFFF);
    if (btn_confirm_) popups_util::fit_placeholder(btn_confirm_->btn().get(), atlas_, 203, 41);
  }
  complete_init();
}

void data_save::complete_init() {
  popup::complete_init();
  // Done after the base has finished, with the button's real width: a group 425 wide and a button
  // 203 wide give x = (425 - 203) / 2 = 111.
  if (btn_confirm_) btn_confirm_->set_x(static_cast<float>((group_width_ - btn_confirm_->width()) / 2));
}

bool data_save::show(const std::any& in_arg) {
  // The button that opened it comes with the first show, which may come before the
  // window is built; the show after the build has no argument.
  if (const auto* record = std::any_cast<nlohmann::json>(&in_arg); record && record->is_object()) {
    // The pointer form of any_cast gives null instead of throwing on an empty or different
    // argument. A missing or non-text "occasion" keeps the name from an earlier show.
    if (auto it = record->find("occasion"); it != record->end() && it->is_string()) occasion_ = it->get<std::string>();
  }
  if (!popup::show(in_arg)) return false;
  add_event();
  // Only idle moves on, so showing the window again neither restarts a running save nor wipes a
  // result that is already in.
  if (state_ == state::idle) state_ = state::saving;
  show_state();
  return true;
}

void data_save::show_state() {
  // idle is drawn like saving, so a window that has not started yet offers no button either.
  const bool waiting = state_ == state::saving || state_ == state::idle;
  std::uint32_t key = lang::lang_enum::DATA_SAVING;
  if (state_ == state::complete) key = lang::lang_enum::SAVE_COMPLETE;
  if (state_ == state::fail) key = lang::lang_enum::SAVE_FAIL;
  kit::set_text(txt_desc_.get(), popups_util::text(key));
  if (btn_confirm_) btn_confirm_->set_visible(!waiting);
  // While saving nothing closes the popup; once the result is in, a tap outside does.
  if (waiting) {
    remove_click_event();
  } else {
    add_click_event();
  }
}

bool data_save::add_event() {
  if (!popup::add_event()) return false;
  std::weak_ptr<display_object> weak = weak_from_this();
  // A failure of the game-service cloud file also ends the wait; success comes only from
  // this popup's own upload, never from another part's "save_cloud_complete".
  fail_listener_ =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_SAVE_CLOUD_FAIL,
                       [weak](const platform::common_event&) {
                         // This failure is not final: a later success of the popup's own upload
                         // still turns it into complete.
                         if (auto self = std::static_pointer_cast<data_save>(weak.lock())) self->set_result(false);
                       });
  return true;
}

bool data_save::remove_event() {
  if (!popup::remove_event()) return false;
  fail_listener_.reset();
  return true;
}

void data_save::onShow() {
  // state_ is already saving before anything is sent, so the running timer is what marks an upload
  // as under way. If onShow comes again during the wait, no second upload goes out.
  if (state_ == state::saving && !timeout_obj_->is_playing()) start_upload();
}

void data_save::start_upload() {
  std::weak_ptr<display_object> weak = weak_from_this();
  // The answer can come after the window has closed. The weak pointer covers a destroyed window,
  // the is_disposed check one that is still referenced but already torn down.
  auto answer = [weak](bool in_ok) {
    if (auto self = std::static_pointer_cast<data_save>(weak.lock()); self && !self->is_disposed())
      self->set_result(in_ok);
  };
  const bool sent = uploader() ? uploader()(answer) : obj::data_save_upload::start(answer, occasion_);
  if (!sent) {
    // A refused send does not call answer, so the failure is recorded here, and returning leaves
    // the timer unarmed.
    set_result(false);
    return;
  }
  // Ends a wait that gets no answer. The save service is told only when the real upload was used,
  // since a replacement uploader left it nothing to wait for.
  timeout_obj_->set_timeout(
      [weak] {
        auto self = std::static_pointer_cast<data_save>(weak.lock());
        if (!self || self->is_disposed()) return;
        // The player is told it failed: its warning says the answer did not come in time.
        if (!uploader()) obj::data_save_upload::stop_waiting(self->occasion_, TIMEOUT_MS);
        self->set_result(false);
      },
      TIMEOUT_MS);
}

// complete is final, fail is not. With no answer by 10 s the state becomes fail; a true at 12 s
// makes it complete, and a false after that is ignored.
void data_save::set_result(bool in_ok) {
  // A late answer of this popup's own upload still replaces the failure text.
  if (state_ == state::complete) return;
  // Without this, a result at 3 s would be followed at 10 s by the timer reporting the same save
  // as unanswered.
  timeout_obj_->clear_timeout();
  state_ = in_ok ? state::complete : state::fail;
  // While the window is hidden only the state is kept; the next show draws it.
  if (visible()) show_state();
}

void data_save::click_confirm() {
  // did_click_ lets one click through, so repeated taps during the fade do not hide the window
  // twice.
  if (did_click_ || state_ == state::saving) return;
  did_click_ = true;
  popups_util::play_click();
  hide(true);
}

bool data_save::back_key_closes() const { return !did_click_ && (state_ == state::complete || state_ == state::fail); }

// Stops the timer and releases this class's own parts before the base tears down the rest; a
// repeated call returns at once.
void data_save::dispose() {
  if (is_disposed()) return;
  timeout_obj_->clear_timeout();
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  txt_desc_ = kit::clear_text(txt_desc_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DATA_SAVE, .make = make_window<data_save>, .layer = 17, .atlas_file = "common_popup",
                  .atlas_folder = "common_popup/", .atlas_use_base_url = true, .back_key = popup_back_key::never)

}  // namespace vesk::ui::popups::data_save
