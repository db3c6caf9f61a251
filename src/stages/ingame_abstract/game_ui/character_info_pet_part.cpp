/*
 * Holds a pet slot's display parts and battle state. init_star comes before init_overlay, because
 * it measures the slot width that places the badge; set_info then fills the stars, overlay and
 * badge from the pet's record and table row. During battle, set_skill_remain_time turns cooldown
 * reports into the slot's enabled state, and use_skill turns a tap into a cast. Both find the unit
 * through find_pet, which holds it only weakly.
 */
#include "stages/ingame_abstract/game_ui/character_info_pet_part.h"

#include "common_lib/image/image_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"
#include "stages/ingame_abstract/game_ui/transcedence_lv.h"
#include "ui/common/star_group.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
constexpr int MODE_SKILL = 0;
constexpr int SKILL_EXEMPT_A = 105;
constexpr int SKILL_EXEMPT_B = 62;
// The stars stand on the slot's top edge, clear of the portrait and of the name and the
// level written on it; the transcendence badge sits on the top right corner, right of the
// row of five.
constexpr double STAR_STEP = 9;
constexpr float STAR_SCALE = 0.2F;
constexpr float BADGE_SCALE = 0.6F;
}  // namespace

character_info_pet_part::~character_info_pet_part() = default;

void character_info_pet_part::init_star(platform::display_object_container& io_slot) {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, "pet/star");
  if (!tex) return;
  // Measured before the star row is added and kept for init_overlay and set_info. Without the star
  // texture it stays 0, and init_overlay falls back to the width it measures itself.
  slot_width_ = io_slot.width();
  // Width and step are divided by the scale so that they come out right once the row is shrunk: a
  // step of 9 is passed as 45 and shows as 9 again at 0.2.
  star_ = ui::common::star_group::create(slot_width_ / STAR_SCALE, STAR_STEP / STAR_SCALE, tex, nullptr);
  star_->set_scale(STAR_SCALE);
  star_->set_touchable(false);
  io_slot.add_child(star_);
}

void character_info_pet_part::init_overlay(platform::display_object_container& io_slot) {
  // Both sizes are read before the overlay is added, as a child hung below would make the slot
  // measure taller.
  const float w = io_slot.width();
  const float h = io_slot.height();
  mode_skill_ = mode_skill::create();
  // The overlay takes the slot's width under the picture, where the level-up panel of the
  // other mode stands.
  const float ow = mode_skill_->width();
  // An overlay 200 wide in a slot 100 wide is scaled by 0.5. One without width keeps its scale,
  // which avoids a division by zero.
  if (ow > 0) mode_skill_->set_scale(w / ow);
  mode_skill_->set_y(h);
  io_slot.add_child(mode_skill_);
  transcedence_lv_ = transcedence_lv::create();
  const float badge_w = transcedence_lv_->width() * BADGE_SCALE;
  const float badge_h = transcedence_lv_->height() * BADGE_SCALE;
  transcedence_lv_->set_scale(BADGE_SCALE);
  // The slot's own width (its portrait), not that of the panels hung under it.
  const float corner_x = slot_width_ > 0 ? static_cast<float>(slot_width_) : w;
  // Half the badge's scaled size is taken off each way: a 50 by 40 badge becomes 30 by 24, and on
  // a slot 80 wide it is placed at x 65, y -12.
  transcedence_lv_->set_position(corner_x - badge_w / 2, -badge_h / 2);
  io_slot.add_child(transcedence_lv_);
}

bool character_info_pet_part::set_info() {
  auto* record = obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_);
  const auto row = obj::pet::logic::pet_manager::getInstance().get_data(pet_index_);
  const auto* base = row ? row->base_stat() : nullptr;
  // Everything is checked before has_info_ is set, so info() stays null when the first lookup
  // fails.
  if (!record || !base) return false;
  has_info_ = true;
  if (star_ && star_->reset(record->star(), false)) {
    // The row is centred on the slot's width and on its top edge.
    const auto b = star_->get_bounds(star_.get());
    // The bounds are in the row's own unscaled units, hence the factor on each. With b.x and b.y
    // at 0, a row 200 by 50 in a slot 100 wide shows 40 by 10 and is placed at x 30, y -5. A row
    // without width is not moved.
    if (b.width > 0)
      star_->set_position(static_cast<float>((slot_width_ - b.width * STAR_SCALE) / 2 - b.x * STAR_SCALE),
                          static_cast<float>(-(b.height * STAR_SCALE) / 2 - b.y * STAR_SCALE));
  }
  refresh_cooltime();
  if (mode_skill_) mode_skill_->set_info(base->skill_index());
  if (transcedence_lv_) transcedence_lv_->refresh(record->transcedence_lv());
  return true;
}

obj::pet::logic::info::pet_info* character_info_pet_part::info() const {
  return has_info_ ? obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet_index_) : nullptr;
}

std::shared_ptr<obj::unit::unit> character_info_pet_part::find_pet() {
  // Once the unit has been destroyed the lock fails and the list is searched again. A search that
  // finds nothing stores null, so the next call simply tries again.
  if (auto pet = pet_.lock()) return pet;
  const auto& list = logic::battle::battle_manager::getInstance().my_pet_list();
  auto pet = list ? list->get_unit_using_index(pet_index_, false, false) : nullptr;
  pet_ = pet;
  return pet;
}

void character_info_pet_part::refresh_cooltime() {
  // The unit may not exist yet when set_info runs, so each time report retries until the overlay
  // has its full cooldown; after that no lookup is made.
  if (!mode_skill_ || mode_skill_->did_set_cooltime()) return;
  if (auto pet = find_pet()) mode_skill_->set_cooltime(pet->skill_cooltime());
}

bool character_info_pet_part::set_skill_remain_time(character_info_item_abstract& io_slot, double in_remain,
                                                    bool in_is_using_skill) {
  if (!mode_skill_ || !mode_skill_->visible()) return false;
  refresh_cooltime();
  if (in_remain < 0) {
    auto pet = find_pet();
    // Without a unit the remaining time counts as 0, which the branches below treat as cooled
    // down.
    in_remain = pet ? pet->skill_remain_cooltime() : 0;
  }
  mode_skill_->refresh_cooltime(in_remain);
  bool ready = false;
  bool show_pic = true;
  // The order of the cases matters. No skill hides the picture; a skill that is not active, or one
  // in use, keeps it even with 3 s remaining, but the slot stays disabled. Only then does the time
  // decide: 3 hides the picture, 0 enables the slot.
  if (mode_skill_->skill_index() < 0) {
    show_pic = false;
  } else if (!mode_skill_->is_active_skill() || in_is_using_skill) {
  } else if (in_remain > 0) {
    show_pic = false;
  } else {
    ready = true;
  }
  io_slot.set_enabled(ready);
  if (show_pic)
    mode_skill_->show_pic();
  else
    mode_skill_->hide_pic();
  return true;
}

void character_info_pet_part::use_skill(bool in_exempt_named_skills) {
  // Without an active skill, or outside manual control, a tap ends here and leaves the unit
  // untouched.
  if (!mode_skill_ || mode_skill_->skill_index() < 0 || !mode_skill_->is_active_skill()) return;
  if (logic::game::save_data::getInstance().battle_control_type() != CONTROL_TYPE_MANUAL) return;
  auto pet = find_pet();
  if (!pet || pet->is_dead() || pet->is_skill_ani_ing() || !pet->is_skill_cooltime_ok()) return;
  // True means the unit took the skill state, so nothing is left to do; the lines below deal only
  // with a refusal.
  if (pet->set_skill_state()) return;
  const int skill = mode_skill_->skill_index();
  // The same refusal can end differently by caller: for skill 62, true leaves the cooldown alone,
  // while false goes on to the revival test and may add 2 s.
  if (in_exempt_named_skills && (skill == SKILL_EXEMPT_A || skill == SKILL_EXEMPT_B)) return;
  if (contents::skill::logic::skill_manager::getInstance().is_revival_type(skill)) return;
  pet->add_skill_cooltime(REFUSED_SKILL_DELAY);
}

bool character_info_pet_part::set_dead(character_info_item_abstract& io_slot) {
  is_dead_ = true;
  // In other modes only the flag is kept, so a pet that dies while its level-up panel shows can
  // still be levelled; the flag is there to be read when skill mode comes.
  if (io_slot.mode() == MODE_SKILL) {
    io_slot.set_gray_filter();
    io_slot.set_enabled(false);
  }
  return true;
}

bool character_info_pet_part::set_revival(character_info_item_abstract& io_slot) {
  is_dead_ = false;
  // Only the grey is taken off. Whether the slot is enabled is left to the next remaining-time
  // report.
  if (io_slot.mode() == MODE_SKILL) io_slot.reset_filter();
  return true;
}

void character_info_pet_part::dispose() {
  pet_.reset();
  mode_skill_ = platform::dispose(mode_skill_);
  star_ = platform::dispose(star_);
  transcedence_lv_ = platform::dispose(transcedence_lv_);
  is_dead_ = false;
  // With the flag cleared, info() answers null until set_info succeeds again.
  has_info_ = false;
}

}  // namespace vesk::stages::ingame_abstract::game_ui
