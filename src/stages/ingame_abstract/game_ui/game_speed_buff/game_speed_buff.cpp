/*
 * Runs the countdown as a chain of one-second timeouts and keeps picture, caption and time text in
 * step with it and with save_data. Two settings steer it: game_speed_type, the speed in use, and
 * game_speed_buff_type, the speed owned; a tap changes the first. Each tick lowers remain_time_
 * and raises consumed_since_save_, which a save or the end of the buff sets back to 0. Text and
 * timer are coupled: refresh_text tries to start the timer when there is time to show and pauses
 * it when there is none.
 */
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/common/stand_in_caption.h"

namespace vesk::stages::ingame_abstract::game_ui::game_speed_buff {

namespace {
using logic::game::game_enum;
logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }
bool is_intro_tutorial() {
  auto& tuto = logic::services::tutorial();
  return tuto.is_playing(game_speed_buff::TUTORIAL_INTRO) || tuto.is_playing(game_speed_buff::TUTORIAL_TRIAL_INTRO);
}
// A stand-in of the speed caption keeps inside the round button it sits on.
constexpr float PLACEHOLDER_CAPTION_W = 40;
constexpr float PLACEHOLDER_CAPTION_H = 24;

// Sets the size anew with each texture, since the speed pictures need not be equally large. in_tex
// must not be null; both callers test it first.
void set_texture_sized(platform::image& io_img, const std::shared_ptr<platform::texture>& in_tex) {
  io_img.set_texture(in_tex);
  io_img.set_width(in_tex->is_placeholder() ? PLACEHOLDER_CAPTION_W : in_tex->width());
  io_img.set_height(in_tex->is_placeholder() ? PLACEHOLDER_CAPTION_H : in_tex->height());
}
}  // namespace

std::shared_ptr<game_speed_buff> game_speed_buff::create() {
  auto icon = platform::make_node<game_speed_buff>();
  // Kept out of the constructor because build calls shared_from_this, which needs an owned icon.
  icon->build();
  return icon;
}

game_speed_buff::game_speed_buff() = default;
game_speed_buff::~game_speed_buff() = default;

void game_speed_buff::build() {
  // Remembered so that on_tick can tell when another stage has become current.
  stage_id_ = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  timer_ = std::make_unique<logic::util::timeout_obj>();
  auto& images = common_lib::image::image_manager::getInstance();
  const char* atlas = common_lib::image::image_manager::TEXTURE_ATLAS_INGAME;
  tex_x1_ = images.get_texture_from_atlas(atlas, "hud/speed/x1");
  tex_x2_ = images.get_texture_from_atlas(atlas, "hud/speed/x2");
  tex_x3_ = images.get_texture_from_atlas(atlas, "hud/speed/x3");
  if (auto tex = images.get_texture_from_atlas(atlas, "hud/btn_circle")) {
    btn_ = platform::button::create(tex);
    add_child(btn_);
    // Weak, because the icon owns this button: a strong pointer in the listener could keep the
    // icon alive through its own part.
    std::weak_ptr<game_speed_buff> weak = std::static_pointer_cast<game_speed_buff>(shared_from_this());
    tap_listener_ = platform::listen(*btn_, platform::display_events::TRIGGERED, [weak](const platform::common_event&) {
      if (auto self = weak.lock()) self->on_tap();
    });
  }
  if (tex_x1_) {
    img_ = platform::image::create(tex_x1_);
    set_texture_sized(*img_, tex_x1_);
    img_->set_x(tex_x1_->is_placeholder() ? 12 : 20);
    img_->set_y(22);
    img_->set_touchable(false);
    add_child(img_);
  }
  // Over the speed picture, under the remaining time.
  txt_caption_ = ui::common::stand_in_caption::add(this, caption());
  txt_remain_time_ = platform::text_field::create(
      73, 28, "", common_lib::font::bitmap_font_gpu::texture_font_noto_bold_stroke_3, 14, 0xFFFFFF);
  txt_remain_time_->set_halign(platform::h_align::center);
  txt_remain_time_->set_valign(platform::v_align::center);
  txt_remain_time_->set_bold(true);
  // Centred under a stand-in button, which is narrower than the art's, wholly below its
  // edge and outlined, so that it reads on the light sky of the field.
  const bool stand_in = btn_ && ui::common::stand_in_caption::is_stand_in(btn_.get());
  txt_remain_time_->set_x(stand_in ? (btn_->width() - 73) / 2 : 6);
  txt_remain_time_->set_y(stand_in ? btn_->height() + 1 : 51);
  if (stand_in) {
    txt_remain_time_->set_height(20);
    txt_remain_time_->set_outline(2, 0x000000);
  }
  txt_remain_time_->set_touchable(false);
  add_child(txt_remain_time_);
}

void game_speed_buff::set_visible_ui(bool in_visible) {
  if (in_visible)
    refresh();
  else
    hide();
}

bool game_speed_buff::refresh() {
  show(TWEEN_DURATION);
  // Loaded before timer_start, which refuses to run on less than 1 second.
  load_remain_time();
  timer_start();
  refresh_inner();
  return true;
}

void game_speed_buff::load_remain_time() {
  // A count already in hand is kept; the stored value is read only at x3 with less than 1 second
  // left.
  if (remain_time_ >= 1 || settings().game_speed_type() != game_enum::GAME_SPEED_TYPE_3X) return;
  // With 300 s stored and 20 s counted since the save, 280 s remain. With 15 s stored, max turns
  // -5 into 0 and the branch below ends the buff.
  remain_time_ = std::max(0, settings().game_speed_buff_remain_time() - consumed_since_save_);
  if (remain_time_ < 1 && consumed_since_save_ > 0) {
    // Everything stored was already counted: the x3 time is over.
    consumed_since_save_ = 0;
    settings().game_speed_buff_reset();
  }
}

bool game_speed_buff::show(double in_duration) {
  if (is_intro_tutorial() || !ui_sprite::show(in_duration)) return false;
  // refresh calls show again and again, so a listener is added only when none is active. It
  // captures a raw this, hence hide and dispose must drop the handle.
  if (!refresh_listener_.active()) {
    refresh_listener_ =
        platform::listen(logic::game::game_manager::getInstance(), game_enum::EVENT_REFRESH_GAME_SPEED_BUFF,
                         [this](const platform::common_event&) { on_refresh_event(); });
  }
  return true;
}

bool game_speed_buff::hide(double /*in_delay*/, double /*in_duration*/) {
  ui_sprite::hide(0, TWEEN_DURATION);
  timer_pause();
  refresh_listener_.reset();
  return true;
}

// Keeps both second counters, so a later start goes on from the same number; the part of a second
// already run is not counted, as the next timeout is a full one.
bool game_speed_buff::timer_pause() {
  if (!timer_) return false;
  timer_->clear_timeout();
  timer_running_ = false;
  return true;
}

bool game_speed_buff::timer_start() {
  // refresh_text calls this on every pass with time to show; the timer_running_ test keeps it from
  // setting the pending timeout anew and so putting off the tick.
  if (!timer_ || timer_running_ || remain_time_ < 1 || settings().game_speed_type() != game_enum::GAME_SPEED_TYPE_3X)
    return false;
  timer_running_ = true;
  timer_->set_timeout([this] { on_tick(); }, TICK_MS);
  return true;
}

void game_speed_buff::on_tick() {
  // The timeout that led here is spent, so nothing is pending until it is set again below.
  timer_running_ = false;
  // A tick that arrives under another stage is not counted, and the chain ends here.
  if (static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()) != stage_id_) {
    timer_pause();
    return;
  }
  --remain_time_;
  ++consumed_since_save_;
  // The flag is raised before refresh_text, whose timer_start would otherwise set the timeout a
  // second time.
  if (remain_time_ > 0) {
    timer_running_ = true;
    timer_->set_timeout([this] { on_tick(); }, TICK_MS);
    refresh_text();
    return;
  }
  // The last second has run out. The count is cleared with the buff it belonged to, so that a
  // later grant is loaded without a deduction.
  consumed_since_save_ = 0;
  settings().game_speed_buff_reset();
  refresh_inner();
}

void game_speed_buff::on_refresh_event() {
  // Any value below 1 makes load_remain_time read the stored seconds again. consumed_since_save_
  // stays, as it must still be deducted: with 60 s stored and 10 s counted, a grant of 100 s makes
  // 160 s stored and 150 s remaining.
  remain_time_ = -1;
  refresh();
}

bool game_speed_buff::save() {
  if (remain_time_ < 1) return false;
  if (!settings().game_speed_buff_set_remain_time(remain_time_)) return false;
  // Cleared only once the store has taken the value; after a refused save the count is still there
  // for the next load.
  consumed_since_save_ = 0;
  return true;
}

void game_speed_buff::on_tap() {
  auto& tuto = logic::services::tutorial();
  if (tuto.is_playing(TUTORIAL_SPEED_BUFF)) tuto.next_step(0, {});
  const int owned = settings().game_speed_buff_type();
  // Stays -1 when no speed is owned. Owning x3, a tap at x1 asks for x3 and a tap at x3 asks for
  // 0; owning x2 at x1 gives x2, which opens the popup instead of switching.
  int target = -1;
  if (owned != -1) target = settings().game_speed_type() == game_enum::GAME_SPEED_TYPE_1X ? owned : 0;
  if (target == -1 || target == game_enum::GAME_SPEED_TYPE_2X) {
    logic::services::popups().show(common_lib::popup::popup_enums::POPUP_GAME_SPEED_BUFF, nlohmann::json::object());
    return;
  }
  // A refused change leaves timer, picture and text as they were.
  if (!settings().game_speed_set(target)) return;
  if (target == game_enum::GAME_SPEED_TYPE_3X) {
    // A grant heard at x1 left nothing counted: take the stored seconds now, so that
    // x3 never runs without its countdown.
    load_remain_time();
    timer_start();
  } else {
    timer_pause();
  }
  refresh_inner();
}

bool game_speed_buff::refresh_inner() {
  refresh_alpha();
  refresh_texture();
  return refresh_text();
}

std::string game_speed_buff::caption() const {
  // The speed the game runs at now.
  const int now = settings().game_speed_type();
  const char* factor = now == game_enum::GAME_SPEED_TYPE_2X ? "2" : (now == game_enum::GAME_SPEED_TYPE_3X ? "3" : "1");
  std::string out = logic::lang::lang_manager::getInstance().get_text_using_str("HUD_CAPTION_SPEED");
  // Replaces the first {0}, three characters long; a text without it is returned unchanged.
  if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, factor);
  return out;
}

bool game_speed_buff::refresh_alpha() {
  if (!img_) return false;
  // Dim means that a faster speed is at hand but not in use: x1 is running while x3 seconds are
  // left or x2 is owned. With neither, x1 is shown at full strength.
  const bool dim = settings().game_speed_type() == game_enum::GAME_SPEED_TYPE_1X &&
                   (remain_time_ > 0 || settings().game_speed_buff_type() == game_enum::GAME_SPEED_TYPE_2X);
  img_->set_alpha(dim ? 0.3F : 1.0F);
  return true;
}

bool game_speed_buff::refresh_texture() {
  if (!img_) return false;
  // The picture follows the owned speed while caption() follows the running one: with x3 owned and
  // x1 running, the picture is x3 and the caption says 1.
  const int owned = settings().game_speed_buff_type();
  const auto& tex =
      owned == game_enum::GAME_SPEED_TYPE_2X ? tex_x2_ : (owned == game_enum::GAME_SPEED_TYPE_3X ? tex_x3_ : tex_x1_);
  if (!tex) return false;
  set_texture_sized(*img_, tex);
  img_->set_y(tex == tex_x1_ ? 22 : 21);
  if (txt_caption_) txt_caption_->set_text(caption());
  return true;
}

bool game_speed_buff::refresh_text() {
  if (!txt_remain_time_) return false;
  const std::string text = remain_time_ < 1
                               ? std::string()
                               : logic::game::game_etc_manager::getInstance().str_game_speed_remain_time(remain_time_);
  if (text.empty()) {
    txt_remain_time_->set_visible(false);
    timer_pause();
    return true;
  }
  txt_remain_time_->set_text(text);
  txt_remain_time_->set_visible(true);
  timer_start();
  return true;
}

void game_speed_buff::dispose() {
  // Listeners and timeout go first, so that no callback reaches the icon while its parts are
  // released. With timer_ null, timer_start and timer_pause answer false from then on.
  refresh_listener_.reset();
  tap_listener_.reset();
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  timer_running_ = false;
  btn_.reset();
  img_.reset();
  txt_remain_time_.reset();
  txt_caption_.reset();
  tex_x1_.reset();
  tex_x2_.reset();
  tex_x3_.reset();
  remain_time_ = 0;
  consumed_since_save_ = 0;
  stage_id_ = -1;
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::game_speed_buff
