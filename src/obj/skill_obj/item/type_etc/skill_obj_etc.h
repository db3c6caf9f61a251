#pragma once
// The base of the skill objects drawn by code: they ask for screen effects at computed
// points, shake the screen, play sounds and land the skill on their own timers. One
// cancellable timer (disposal cancels it), the work hook do_process run at start-up,
// and the rectangle of the field a skill's target type points at.
#include <cstdint>

#include "logic/util/rect.h"
#include "logic/util/timeout_obj.h"
#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::obj::skill_obj::item::type_etc {

class skill_obj_etc : public skill_obj_abstract {
 public:
  static constexpr int32_t TYPE_BOMB = 0;
  static constexpr int32_t TYPE_THUNDER_BLACK = 4;
  static constexpr int32_t TYPE_PARTICLCE_BOMB_RED_ALL = 101;
  static constexpr int32_t TYPE_PARTICLCE_BOMB_BLUE_ALL = 107;
  static constexpr int32_t TYPE_DB_SWORD_ATTACK_ALL = 201;
  static constexpr int SOUND_SKILL_THUNDER = 9;
  static constexpr int SOUND_SKILL_FIREBALL = 18;
  static constexpr int SOUND_SKILL_THUNDER3 = 24;

  using skill_obj_abstract::skill_obj_abstract;
  void init() override;
  void dispose() override;

  // Horizontally the half of the target side (or both), vertically the ground or sky
  // part (or both); always by the launch record's target type.
  logic::util::rect make_rect(int32_t in_target_type, double in_left, double in_mid_x, double in_right, double in_top,
                              double in_mid_y, double in_bottom) const;

 protected:
  virtual bool do_process() { return false; }
  // An effect at a point: no parent, direction 0, parent width 0; start delay in seconds,
  // dispatch delay in ms.
  static void effect(int32_t in_type, int32_t in_layer_type, double in_x, double in_y, double in_scale, double in_delay,
                     double in_dispatch_ms);
  // in_count effects at random points of the rectangle, start delays in_step s apart,
  // dispatched one frame apart from the first frame.
  void rain(int32_t in_type, const logic::util::rect& in_rect, int in_count, double in_step, int32_t in_layer) const;
  int32_t layer_type() const;
  // The fireball's rectangle (A) and the ground band's (B) of the record's target type.
  logic::util::rect rect_a() const;
  logic::util::rect rect_b() const;
  // The bleeding of that ability on every target, when the caster holds it.
  void lay_bleeding(int32_t in_ability) const;
  // A line walking by in_step has passed the far side's start line at in_x.
  static bool is_past_far_line(double in_x, double in_step);
  // The skill's hit, then completion.
  void hit_and_complete();

  ::vesk::logic::util::timeout_obj timeout_obj_;
};

}  // namespace vesk::obj::skill_obj::item::type_etc
