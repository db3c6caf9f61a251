/*
 * Turns touches on a normal slot into level-ups, lock toggles or an unlock question, and keeps the
 * price panel, the grey layer and the raised position in step with the player's gold. A touch runs
 * on_click() at once and, in level-up mode, starts a frame listener that repeats level_up() until
 * the touch ends, the mode changes or a level-up is refused. The end of such a hold goes through
 * remove_event_enter_frame(), which runs do_after_level_up() once for the whole run. The mode and
 * the lock mode are read from the owning bar, while the visibility of the panel decides whether
 * cost and lock refreshes do anything.
 */
#include "stages/ingame_abstract/game_ui/character_info_item.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/mode_level_up.h"
#include "stages/ingame_abstract/game_ui/tween_scale.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr int TUTORIAL_LEVEL_UP = 2;
constexpr int PAY_TYPE_GOLD = 0;
constexpr float PANEL_MARGIN = 2;

// Replaces the first "{0}" of the text with the unit's name; a text without the mark comes back
// unchanged.
std::string with_name(std::uint32_t in_key, int in_unit_type, int in_unit_index) {
  std::string text = logic::lang::lang_manager::getInstance().get_text(in_key);
  const std::string name = obj::unit::unit_manager::getInstance().get_unit_name(in_unit_type, in_unit_index);
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}
}  // namespace

character_info_item::character_info_item(int in_unit_type, int in_unit_index,
                                         std::weak_ptr<character_info_abstract> in_owner)
    : character_info_item_abstract(in_unit_type, in_unit_index, std::move(in_owner)) {}

character_info_item::~character_info_item() = default;

void character_info_item::init() {
  init_bg();
  init_pic();
  init_text_lv();
  init_star();
  const float h = img_bg_ ? img_bg_->height() : 100;
  mode_level_up_ = mode_level_up::create();
  // Starts 2 above the lower edge of the background, at y 98 for a height of 100, so the panel
  // hangs below the slot. The background's own listener does not cover it, hence the second one.
  mode_level_up_->set_position(PANEL_MARGIN, h - PANEL_MARGIN);
  add_child(mode_level_up_);
  // The price under the portrait is part of the slot: a tap on it levels up as well.
  panel_touch_listener_ = platform::listen(*mode_level_up_, platform::display_events::TOUCH,
                                           [this](const platform::common_event& in_e) { on_touch(in_e); });
  img_arrow_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "character_info/arrow"));
  // Centred over the slot and wholly above it: a 40 wide arrow on a 100 wide background gets x 30.
  img_arrow_->set_position(((img_bg_ ? img_bg_->width() : 100) - img_arrow_->width()) / 2, -img_arrow_->height());
  img_arrow_->set_touchable(false);
  img_arrow_->set_visible(false);
  add_child(img_arrow_);
  // Comes last so that the dark layer also covers the price panel and the arrow.
  init_gray_filter();
}

// The price counts only while it is shown, so in skill mode the slot is just its background.
bool character_info_item::is_touch_on_slot(const platform::common_event& in_event,
                                           platform::touch_phase in_phase) const {
  if (platform::get_touch(in_event, img_bg_.get(), in_phase)) return true;
  return mode_level_up_ && mode_level_up_->visible() && platform::get_touch(in_event, mode_level_up_.get(), in_phase);
}

void character_info_item::on_touch(const platform::common_event& in_event) {
  if (is_touch_on_slot(in_event, platform::touch_phase::began)) {
    // The order of the checks matters: in lock mode a touch only toggles the lock, and a locked
    // slot asks for its unlock, both even when the slot is disabled for lack of gold. Only then
    // does is_touch_enable_ stop the tap.
    if (is_lock_mode()) {
      check_lock_toggle(false);
      return;
    }
    if (check_unlock()) return;
    if (!is_touch_enable_) return;
    on_click();
    // The first level-up of a hold belongs to on_click(); the listener only adds the repeats. The
    // flag keeps a second touch from starting another listener or restarting the wait.
    if (mode() == character_info_abstract::MODE_LEVEL_UP && !did_add_event_enter_frame_) {
      did_add_event_enter_frame_ = true;
      touch_total_time_ = 0;
      touch_duration_ = TOUCH_DURATION_FIRST;
      frame_listener_ = platform::listen(*this, platform::display_events::ENTER_FRAME,
                                         [this](const platform::common_event&) { on_frame(); });
    }
  } else if (is_touch_on_slot(in_event, platform::touch_phase::ended)) {
    if (!is_touch_enable_) return;
    remove_event_enter_frame();
  }
}

void character_info_item::on_frame() {
  if (mode() != character_info_abstract::MODE_LEVEL_UP) {
    remove_event_enter_frame();
    return;
  }
  // The total restarts from 0 at each repeat and the excess is dropped, so a slow frame never
  // yields two level-ups. With frames of 0.016 the wait of 0.05 is over on the fourth frame, at
  // 0.064.
  touch_total_time_ += logic::game::game_manager::getInstance().elapsed_time();
  if (touch_total_time_ < touch_duration_) return;
  touch_duration_ = TOUCH_DURATION;
  touch_total_time_ = 0;
  // A refused level-up ends the hold as a released touch would, with the same follow-up.
  if (!level_up(true, false)) remove_event_enter_frame();
}

bool character_info_item::reset_level_up_continuity_count() {
  level_up_continuity_count_ = 0;
  return true;
}

// Ends a hold; without one it does nothing and answers false, so it may be called at any time. A
// short tap in level-up mode also starts the listener, so its follow-up runs here too.
bool character_info_item::remove_event_enter_frame() {
  if (!did_add_event_enter_frame_) return false;
  frame_listener_.reset();
  did_add_event_enter_frame_ = false;
  do_after_level_up();
  return true;
}

// True only if the run held at least one level-up. The count starts again from 0, so the first
// level-up of the next run shows the effect.
bool character_info_item::do_after_level_up() {
  if (level_up_continuity_count_ < 1) return false;
  level_up_continuity_count_ = 0;
  return true;
}

bool character_info_item::level_up_complete(bool in_is_level_up_all) {
  logic::services::tutorial().next_step_if_playing(TUTORIAL_LEVEL_UP, TUTORIAL_LEVEL_UP);
  refresh_level();
  ++level_up_continuity_count_;
  // The count is raised before the test, so 1, 21 and 41 leave the remainder 1 and show the
  // effect, while 20 and 40 do not. Levelling all units keeps the effect but drops the sound.
  if (level_up_continuity_count_ % EFFECT_EVERY == 1) {
    logic::battle::battle_manager::getInstance().make_level_up_effect(unit_type_, unit_index_);
    if (!in_is_level_up_all) sound::sound_manager::getInstance().play_effect(sound::sound_enum::SOUND_LEVEL_UP);
  }
  return true;
}

// The argument is ignored and the bar's own mode is read, so the bar must store its new mode
// before it calls the slots. With no mode set, or without a bar, the slot stays as it is and no
// animation starts.
bool character_info_item::set_mode(int /*in_mode*/, bool in_is_animate) {
  const int current = mode();
  if (current == character_info_abstract::MODE_SKILL)
    set_mode_skill();
  else if (current == character_info_abstract::MODE_LEVEL_UP)
    set_mode_level_up();
  else
    return false;
  if (in_is_animate) play_mode_ani();
  return true;
}

bool character_info_item::set_mode_level_up() {
  remove_event_enter_frame();
  set_y(0);
  // The panel must be visible before the two refreshes below, since both do nothing on a hidden
  // panel. The cost refresh may then raise the slot again from the 0 set above.
  set_visible_mode_level_up(true);
  set_visible_mode_skill(false);
  refresh_level_up_cost();
  refresh_lock();
  return true;
}

bool character_info_item::refresh_level() {
  set_lv();
  refresh_level_up_cost();
  return false;
}

bool character_info_item::refresh_level_up_cost_internal(double in_cost) {
  if (!mode_level_up_ || !mode_level_up_->visible()) return false;
  mode_level_up_->set_info(in_cost);
  // Too little gold greys the slot and lowers it; enough gold clears the grey and raises it.
  if (!logic::user::user_data::getInstance().has_cost(PAY_TYPE_GOLD, in_cost)) {
    set_gray_filter();
    set_enabled(false);
  } else {
    // Before set_enabled(), which puts the grey back when is_level_up_enable() says no; the other
    // way round that grey would be lost.
    reset_filter();
    set_enabled(true);
  }
  return true;
}

bool character_info_item::set_visible_mode_level_up(bool in_visible) {
  if (!mode_level_up_) return false;
  mode_level_up_->set_visible(in_visible);
  return true;
}

// True tells on_touch() that the touch is used up by the question. In skill mode a lock does not
// matter, and the tap goes on to the normal click.
bool character_info_item::check_unlock() {
  if (!is_locking() || mode() == character_info_abstract::MODE_SKILL) return false;
  // The popup can outlive the slot, so the answer is bound weakly and does nothing once the slot
  // is gone. Confirming forces the toggle, since the bar is not in lock mode here.
  auto self = std::static_pointer_cast<character_info_item>(shared_from_this());
  return logic::services::popups().show_popup(
      static_cast<int>(common_lib::popup::popup_enums::POPUP_COMMON_CONFIRM), "UNLOCK_CONFIRM",
      with_name(logic::lang::lang_enum::UNLOCK_CONFIRM, unit_type_, unit_index_),
      platform::weak_call(self, [](character_info_item& in_self) { in_self.check_lock_toggle(true); }));
}

bool character_info_item::refresh_lock_internal(bool in_is_locked) {
  if (!mode_level_up_ || !mode_level_up_->visible()) return false;
  return mode_level_up_->set_visible_lock(in_is_locked);
}

bool character_info_item::set_lock_mode(bool in_on) {
  if (!img_arrow_) return false;
  img_arrow_->set_visible(in_on);
  return true;
}

bool character_info_item::is_arrow_visible() const { return img_arrow_ && img_arrow_->visible(); }

void character_info_item::show_lock_notice(bool in_is_locked) const {
  const auto key = in_is_locked ? logic::lang::lang_enum::LEVEL_UP_LOCK : logic::lang::lang_enum::LEVEL_UP_UNLOCK;
  logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      with_name(key, unit_type_, unit_index_),
      obj::unit::unit_manager::getInstance().get_pic_big(unit_type_, unit_index_), false);
}

// Expects the record to be changed already, because the refreshes read the new state. The cost
// comes last, as it decides anew whether the slot is grey and takes taps.
void character_info_item::after_lock_toggle(bool in_is_locked) {
  show_lock_notice(in_is_locked);
  refresh_lock();
  refresh_level_up_cost();
}

// Reinforcement 3 at level 120 gives two lines, "+3" above "Lv.120"; without reinforcement only
// the level line is left. A level below 1 gives an empty text, which hides the label.
std::string character_info_item::str_lv(int in_lv, int in_reinforcement_lv) const {
  if (in_lv < 1) return "";
  const auto& stats = obj::unit::stat::stat_manager::getInstance();
  if (in_reinforcement_lv < 1) return stats.str_level(in_lv);
  return stats.str_reinforcement(in_reinforcement_lv) + "\n" + stats.str_level(in_lv);
}

// The visible panel stands for level-up mode here; the base's set_enabled() relies on this answer.
bool character_info_item::is_level_up_mode_current_item() const { return mode_level_up_ && mode_level_up_->visible(); }

bool character_info_item::is_mode_ani_playing() const { return tween_ && tween_->is_playing(); }

void character_info_item::restore_pos() {
  set_x(pos_x_);
  set_y(pos_y_);
}

void character_info_item::play_mode_ani() {
  if (!tween_) tween_ = std::make_unique<tween_scale>();
  // A fold in progress is left to finish; starting over would store a position taken in the middle
  // of it.
  if (tween_->is_playing()) return;
  pos_x_ = x();
  pos_y_ = y();
  auto self = std::static_pointer_cast<character_info_item>(shared_from_this());
  // Two halves of ANI_DURATION each, 0.2 in all: the first scale goes from 1 to 0, then back to 1.
  // The stored position is written back after each half, so no shift from the tween remains.
  tween_->play(self, 1, 1, 0, 1, ANI_DURATION, 0, "linear", platform::weak_call(self, [](character_info_item& in_self) {
                 in_self.restore_pos();
                 auto again = std::static_pointer_cast<character_info_item>(in_self.shared_from_this());
                 in_self.tween_->play(
                     again, 0, 1, 1, 1, ANI_DURATION, 0, "linear",
                     platform::weak_call(again, [](character_info_item& in_s) { in_s.restore_pos(); }));
               }));
}

void character_info_item::dispose() {
  // Must run while unit type, index and owner are still set: a running hold ends with
  // do_after_level_up(), and the base dispose() at the end clears all three.
  remove_event_enter_frame();
  panel_touch_listener_.reset();
  mode_level_up_ = platform::dispose(mode_level_up_);
  img_arrow_ = platform::dispose(img_arrow_);
  // Stopped before it is released, because the callback of the first half uses tween_ again.
  if (tween_) tween_->stop();
  tween_.reset();
  pos_x_ = 0;
  pos_y_ = 0;
  level_up_continuity_count_ = 0;
  character_info_item_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
