/*
 * Ties the two looks of a tab button, selected and selectable, to the button's enabled flag.
 * construct settles pictures and colours, lets the init hooks build the parts, then calls
 * set_enabled and refresh. A tap changes no look by itself: it sends the event, and the look
 * follows when a caller such as the tab list calls select or unselect. Both go through
 * set_enabled, which switches button, check mark and caption together, and then handle the badge.
 */
#include "ui/common/tab/tab_btn_abstract.h"

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/placeholder_palette.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "sound/sound_manager.h"
#include "ui/common/alarm.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::tab {

using kit = util::gpu::util;

tab_btn_abstract::tab_btn_abstract(unsigned in_type, uint32_t in_txt_color_select, uint32_t in_txt_color_normal)
    : txt_color_select_(in_txt_color_select),
      txt_color_normal_(in_txt_color_normal),
      type_(static_cast<int>(in_type)) {}

void tab_btn_abstract::construct(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                 const std::shared_ptr<platform::texture>& in_texture,
                                 const std::shared_ptr<platform::texture>& in_texture_on,
                                 const std::string& in_caption) {
  auto on = in_texture_on;
  if (in_texture && in_texture->is_placeholder()) {
    // Without the art every window's tabs take the one stand-in tab style: a plate, the
    // selected one in the accent (also where the kind has one picture for both), white
    // captions on both.
    if (!on || on == in_texture)
      on = platform::placeholder::make_texture(in_texture->name() + "_on", static_cast<int>(in_texture->width()),
                                               static_cast<int>(in_texture->height()));
    // Flag and colours are set before the init hooks run, so an init_text override can read them
    // while it builds the caption.
    stand_in_style_ = true;
    txt_color_select_ = platform::placeholder_palette::TEXT_LIGHT;
    txt_color_normal_ = platform::placeholder_palette::TEXT_LIGHT;
  }
  init_btn(in_texture, on);
  init_img_check(in_atlas);
  init_text(in_caption);
  // Has to follow the three hooks: it hides the check mark and colours the caption that they may
  // just have made.
  set_enabled(true);
  refresh();
}

void tab_btn_abstract::init_btn(const std::shared_ptr<platform::texture>& in_texture,
                                const std::shared_ptr<platform::texture>& in_texture_on) {
  btn_ = kit::init_btn_using_texture(this, in_texture, in_texture_on,
                                     [this](const platform::common_event&) { onClick(); });
  if (!btn_) return;
  btn_->set_scale_when_down(1);  // the pressed picture, no darkening
  btn_->set_alpha_when_disabled(1);
  // A selected tab is a disabled button, so the "on" picture must also be the disabled one to stay
  // visible after the press.
  if (in_texture_on) btn_->set_disabled_texture(in_texture_on);
}

void tab_btn_abstract::onClick() {
  sound::sound_manager::getInstance().play_effect(0);
  // The payload is typed as the base pointer because the tab list reads it back as exactly
  // tab_btn_abstract*.
  dispatch_event_with(EVENT_SELECT, static_cast<tab_btn_abstract*>(this));
}

void tab_btn_abstract::init_centred_caption(const std::string& in_caption, double in_width, double in_height,
                                            double in_size, const std::string& in_font) {
  txt_ = kit::init_text(this, 0, 0, in_width, in_height, in_size, txt_color_normal_, in_font, "center", "center");
  txt_->set_touchable(false);
  kit::set_text(txt_.get(), in_caption);
}

void tab_btn_abstract::init_alarm(double in_x, double in_y) {
  alarm_ = alarm::create("", nullptr, alarm::TYPE_EXCLAMATION);
  // Without its art the badge would be a 64 px box reaching over the neighbouring tab's
  // caption: the stand-in keeps to a small mark at the given corner.
  constexpr float STAND_IN_BADGE = 18;
  // Only a face wider than 36 px is cut down, so a 64 px box becomes 18 by 18 while a 30 px badge
  // keeps its size.
  if (auto* face = alarm_->btn().get(); face && face->width() > STAND_IN_BADGE * 2) {
    face->set_width(STAND_IN_BADGE);
    face->set_height(STAND_IN_BADGE);
  }
  alarm_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(alarm_);
}

// Works out the badge's visibility again from the current state, for use after is_alarm_enable_
// has changed. The result tells whether there is a badge, not whether it shows.
bool tab_btn_abstract::check_show_alarm() {
  if (!alarm_) return false;
  alarm_->set_visible(enabled() && is_alarm_enable_);
  return true;
}

// Sends no event, so the tab list can call it while handling one. is_alarm_enable_ stays as it
// was, which lets unselect bring the badge back.
bool tab_btn_abstract::select() {
  set_enabled(false);
  if (alarm_) alarm_->hide();
  return true;
}

bool tab_btn_abstract::unselect() {
  set_enabled(true);
  if (alarm_ && is_alarm_enable_) alarm_->show();
  return true;
}

bool tab_btn_abstract::enabled() const { return btn_ && btn_->enabled(); }

// False means selected: check mark on and caption in the select colour. Without a button nothing
// changes, not even the caption.
void tab_btn_abstract::set_enabled(bool in_v) {
  if (!btn_) return;
  btn_->set_enabled(in_v);
  if (img_check_) img_check_->set_visible(!in_v);
  if (txt_) txt_->set_color(in_v ? txt_color_normal_ : txt_color_select_);
}

std::string tab_btn_abstract::tab_name() const { return txt_ ? txt_->text() : ""; }

void tab_btn_abstract::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  img_check_ = kit::clear_img(img_check_, false);
  alarm_ = kit::clear_sprite(alarm_);
  type_ = -1;
  is_alarm_enable_ = false;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common::tab
