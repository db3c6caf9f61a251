/*
 * Turns a hit into a coloured number and animates it. set_info fixes the text, size and colour
 * before show; from then on apply computes scale, position and opacity from the origin and elapsed
 * time alone. Nothing is carried from frame to frame, so a pooled number starts afresh on each
 * show.
 */
#include "obj/effect/ui/damage_effect/damage_string_effect.h"

#include <algorithm>
#include <cmath>

#include "obj/effect/logic/effect_enum.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/text_field.h"

namespace vesk::obj::effect::ui::damage_effect {

using ::vesk::obj::unit::unit_enum;

namespace {
double round_half_up(double in_v) { return std::floor(in_v + 0.5); }
}  // namespace

std::shared_ptr<damage_string_effect> damage_string_effect::create() {
  return platform::make_node<damage_string_effect>();
}

damage_string_effect::damage_string_effect() : damage_effect(logic::effect_enum::BASE_TYPE_DAMAGE_STRING) {
  txt_ = add_text(DEFAULT_SIZE);
}

// The kind of hit outranks the team colour, and in_dps_buff_type counts only for
// DAMAGE_TYPE_SKILL_DPS. Returns false once dispose has dropped the text.
bool damage_string_effect::set_info(double in_damage, int32_t in_damage_type, int32_t in_dps_buff_type,
                                    int32_t in_team) {
  if (!txt_) return false;
  std::string prefix;
  double size = DEFAULT_SIZE;
  uint32_t color = in_team == unit_enum::TEAM_MY ? TXT_COLOR_NORMAL_MY_TEAM : TXT_COLOR_NORMAL_ENEMY_TEAM;
  if (in_damage_type == unit_enum::DAMAGE_TYPE_CRITICAL) {
    // 45 * 1.3 = 58.5 becomes 59.
    size = round_half_up(DEFAULT_SIZE * 1.3);
    color = TXT_COLOR_CRITICAL;
  } else if (in_damage_type == unit_enum::DAMAGE_TYPE_SKILL) {
    size = round_half_up(DEFAULT_SIZE * 1.2);
    color = TXT_COLOR_SKILL;
  } else if (in_damage_type == unit_enum::DAMAGE_TYPE_SKILL_DPS) {
    prefix = "-";
    size = round_half_up(DEFAULT_SIZE * 1.1);
    color = in_dps_buff_type == 0 ? TXT_COLOR_SKILL_DPS_POISON : TXT_COLOR_SKILL_DPS;
  }
  // A damage of 0.4 reads "0" here, since the group sends only an exact 0 to the miss picture.
  txt_->set_text(prefix + std::to_string(text_number(round_half_up(in_damage))));
  txt_->set_font_size(static_cast<float>(size));
  txt_->set_color(color);
  return true;
}

void damage_string_effect::start_ani() { start_motion(); }

bool damage_string_effect::apply(double in_time) {
  // Pop up (0.1 s), shrink back (0.1 s), hang (0.2 s), rise and fade (0.8 s).
  double scale = 1;
  if (in_time < 0.1) {
    scale = 2.5 * in_time / 0.1;
  } else if (in_time < 0.2) {
    scale = 2.5 - 1.5 * (in_time - 0.1) / 0.1;
  }
  const double fade = std::clamp((in_time - 0.4) / RISE_TIME, 0.0, 1.0);
  set_scale(static_cast<float>(scale));
  // Scaling works from the top left corner, so the position shifts to hold the centre still: at
  // scale 2.5 it moves by -1.5 * 200 / 2 = -150 across and -75 down. At 0.8 s fade is 0.5, which
  // lifts the number 15.
  set_position(static_cast<float>(origin_x_ + (1 - scale) * WIDTH / 2),
               static_cast<float>(origin_y_ + (1 - scale) * HEIGHT / 2 - RISE * fade));
  set_alpha(static_cast<float>(1 - fade));
  return in_time < LIFE;
}

void damage_string_effect::dispose() {
  if (is_disposed()) return;
  txt_.reset();
  damage_effect::dispose();
}

}  // namespace vesk::obj::effect::ui::damage_effect
