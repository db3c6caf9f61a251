/*
 * Builds and runs one currency slot for the slot kinds, which pick in init which of the
 * background, icon, number and plus button they want. construct makes the parts first, then
 * installs the listeners, then declares the join under the slot's name. After that a tap on the
 * slot or on its button ends in onClickPlus, and a hub event may shake the icon. The flag
 * did_add_event_ keeps the listeners from being installed twice. A part may be missing, so later
 * code checks for null before it uses one.
 */
#include "ui/stat/stat_abstract.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/touch.h"
#include "sound/sound_manager.h"
#include "ui/common/stand_in_caption.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/tween/tween_text.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

using kit = util::gpu::util;

namespace {
// Without the art, the slot's background and plus button take the size of the slot they
// stand for: the number's box plus the button, within the bar's 50-px band.
constexpr float BG_PLACEHOLDER_W = 200;
constexpr float BG_PLACEHOLDER_H = 36;
constexpr float PLUS_PLACEHOLDER_SIZE = 36;

void fit_placeholder(platform::display_object* in_obj, const platform::texture* in_tex, float in_w, float in_h) {
  if (!in_obj || !in_tex || !in_tex->is_placeholder()) return;
  in_obj->set_width(in_w);
  in_obj->set_height(in_h);
}
}  // namespace

// Must run after the constructor, because init is virtual and would not reach the slot kind from
// there. init goes before add_event so that shake_event_ is already set when add_event calls
// listen_shake; during init the flag is still off, so the shake listener is installed once.
void stat_abstract::construct() {
  init();
  add_event();
  // A tap on the slot or its plus button runs the bar's join of the slot's name.
  popup::gpu::declare_join(*this, join_name());
}

void stat_abstract::init_bg() {
  img_bg_ = kit::init_img(
      this,
      common_lib::image::image_manager::getInstance().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON),
      "goods/bg", 0, 0, -1, true);
  if (img_bg_) fit_placeholder(img_bg_.get(), img_bg_->get_texture().get(), BG_PLACEHOLDER_W, BG_PLACEHOLDER_H);
}

void stat_abstract::init_img_icon(const std::string& in_name, double in_scale, const char* in_caption_key) {
  img_icon_ = kit::init_img(
      this,
      common_lib::image::image_manager::getInstance().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON),
      in_name, 20, 17);
  if (!img_icon_) return;
  // The pivot is half the picture's size, taken before the scale is set, so (20, 17) marks the
  // icon's centre and scaling leaves that centre in place.
  img_icon_->set_pivot(img_icon_->width() / 2, img_icon_->height() / 2);
  img_icon_->set_scale(static_cast<float>(in_scale));
  if (in_caption_key)
    common::stand_in_caption::add(img_icon_.get(),
                                  logic::lang::lang_manager::getInstance().get_text_using_str(in_caption_key));
}

void stat_abstract::init_text() {
  txt_num_ = tween::tween_text::create(NUMBER_TWEEN_DURATION, 131, 34, 20, 0x000000,
                                       common_lib::font::font_finder::getInstance().noto_bold(), "right", "center");
  // The 131-px box starts at x 31 and so ends at 162, just short of the plus button at 166. The
  // number reads 0 until the first refresh.
  txt_num_->set_position(31, 0);
  add_child(txt_num_);
  txt_num_->reset(0);
}

void stat_abstract::init_btn() {
  btn_plus_ = kit::init_btn(
      this,
      common_lib::image::image_manager::getInstance().get_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON),
      "goods/btn_plus", "", [this](const platform::common_event&) { onClickPlus(); }, 166, -1, true);
  if (btn_plus_) {
    fit_placeholder(btn_plus_.get(), btn_plus_->up_texture().get(), PLUS_PLACEHOLDER_SIZE, PLUS_PLACEHOLDER_SIZE);
    // The sign of the shipped picture: the plus buttons lead to where more is got.
    common::stand_in_caption::add(btn_plus_.get(), "+", 24);
  }
}

// Returns false and changes nothing when the listeners are already on, so a repeated call cannot
// make one tap act twice.
bool stat_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  add_event_listener(
      platform::display_events::TOUCH,
      [this](const platform::common_event& in_e) {
        // The plus button's own trigger acts for touches on it.
        const platform::touch* t = platform::get_touch(in_e, this, platform::touch_phase::ended);
        if (!t) return;
        // Without this check a tap on the button would run onClickPlus twice, once from the
        // button's trigger and once from here.
        if (btn_plus_ && t->is_touching(btn_plus_.get())) return;
        onClickPlus();
      },
      this);
  listen_shake();
  return true;
}

// The counterpart of add_event. shake_event_ is kept, so a later add_event listens for the same
// shake again.
bool stat_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  remove_event_listeners(platform::display_events::TOUCH);
  shake_listener_.reset();
  return true;
}

// Null before init_text has run and again after dispose.
std::shared_ptr<platform::text_field> stat_abstract::txt_num() const {
  return txt_num_ ? txt_num_->text_field() : nullptr;
}

bool stat_abstract::set_text(double in_value) {
  if (!txt_num_) return false;
  // Shown at once, without counting.
  return txt_num_->reset(logic::util::util::round(in_value));
}

// Call it after init_img_icon: without an icon it returns early, and the event name is not even
// remembered.
void stat_abstract::init_icon_shake(const std::string& in_event) {
  if (!img_icon_) return;
  shake_ = util::gpu::shake::create(img_icon_, 5, 0.2);
  add_child(shake_);
  shake_event_ = in_event;
  // The entry's events may be installed already (the base installs them when it is made).
  if (did_add_event_) listen_shake();
}

void stat_abstract::listen_shake() {
  if (shake_event_.empty()) return;
  // Assigning the handle replaces an earlier one, so the slot holds at most one shake listener.
  // The handler captures a bare this, which is why the handle has to be released before the slot
  // goes away.
  shake_listener_ =
      platform::listen(logic::game::game_manager::getInstance(), shake_event_, [this](const platform::common_event&) {
        if (shake_) shake_->play();
      });
}

// Both the button's trigger and the slot's touch handler end here. The result of the join is
// ignored, so the click is heard even when no window opens.
void stat_abstract::onClickPlus() {
  sound::sound_manager::getInstance().play_effect(0);
  (void)popup::gpu::open_joined(*this, join_name());
}

// The listeners go first, so that no event reaches a half-cleared slot, and the shake goes before
// the icon it moves. The base dispose comes last, once the parts are released; a second call
// returns at the guard.
void stat_abstract::dispose() {
  if (is_disposed()) return;
  shake_listener_.reset();
  shake_ = kit::clear_sprite(shake_);
  remove_event();
  img_bg_ = kit::clear_img(img_bg_, false);
  if (txt_num_) {
    txt_num_->remove_from_parent();
    txt_num_->dispose();
    txt_num_.reset();
  }
  img_icon_ = kit::clear_img(img_icon_, false);
  btn_plus_ = kit::clear_btn(btn_plus_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::stat
