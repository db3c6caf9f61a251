/*
 * Makes the caster dash across the field with a trail of fire behind it and lands the hit when the
 * dash ends. do_process shows the particles and calls dash, which moves the model, listens to
 * frames and arms a timer; on_enter_frame stretches the trail until dash_end. The model move, the
 * trail and the timer share dash_time_, so they finish together. Without particles or a usable
 * caster the hit lands at once.
 */
#include "obj/skill_obj/item/type_one_particle/skill_obj_fire_line.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "sound/sound_manager.h"
#include "ui/gpu/particle_obj.h"

namespace vesk::obj::skill_obj::item::type_one_particle {

bool skill_obj_fire_line::set_pos() {
  if (!particle_obj_) return false;
  particle_obj_->set_emitter_x(0);
  particle_obj_->set_emitter_y(::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid());
  // The trail starts with no width; the dash stretches it later.
  particle_obj_->set_emitter_x_variance(0);
  particle_obj_->set_emitter_y_variance(0);
  return true;
}

bool skill_obj_fire_line::do_process() {
  if (!particle_obj_) return do_effect();
  show_effect();
  // dash answers false before it has moved or armed anything, so the hit here cannot come twice.
  if (!dash()) return do_effect();
  return true;
}

bool skill_obj_fire_line::dash() {
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  if (!from || !from->data()) return false;
  const double my_start = obj::team::util::util_my_team::getInstance().start_pos_x();
  const double enemy_start = obj::team::util::util_enemy_team::getInstance().start_pos_x();
  double end_x = 0;
  // The dash ends one caster width beyond the far start line. Going right from x = 200 with a
  // width of 80 and the enemy line at 1000, end_x is 1080 and dx_ is 880; going left, dx_ is
  // negative.
  if (from->data()->target_dir() == 1) {
    end_x = my_start - from->width();
    particle_obj_->set_emitter_x(from->origin_x() + 500);
  } else {
    end_x = enemy_start + from->width();
    particle_obj_->set_emitter_x(from->origin_x() - 100);
  }
  dx_ = end_x - from->x();
  // Already divided by the game speed, so the timer below takes it without scaled().
  dash_time_ = ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(DASH_SECONDS);
  from->model_move(dx_, 0, dash_time_, 0, true);
  particle_obj_->set_emitter_x_variance(0);
  dash_elapsed_ = 0;
  // The trail grows on the frames of the GPU display root, in real time like the dash.
  if (auto root = ::vesk::logic::game::game_manager::getInstance().gpu_root())
    frame_listener_ = platform::listen(*root, platform::display_events::ENTER_FRAME,
                                       [this](const platform::common_event&) { on_enter_frame(); });
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  // If the timer cannot be set, the dash is closed at once so that the hit still lands.
  if (!dash_timeout_obj_.set_timeout([this] { dash_end(); }, dash_time_ * 1000)) dash_end();
  return true;
}

void skill_obj_fire_line::on_enter_frame() {
  // A negative dash_elapsed_ marks that no dash is running, and the last test guards the division
  // below.
  if (dash_elapsed_ < 0 || !particle_obj_ || dash_time_ <= 0) return;
  const double elapsed = ::vesk::logic::game::game_manager::getInstance().elapsed_time();
  dash_elapsed_ = std::min(dash_time_, dash_elapsed_ + elapsed);
  // Grows in proportion to time: with dx_ 880, half the dash time gives 440. The sign of dx_
  // carries the direction.
  particle_obj_->set_emitter_x_variance(dx_ * dash_elapsed_ / dash_time_);
}

void skill_obj_fire_line::stop_following_frames() { frame_listener_.reset(); }

void skill_obj_fire_line::dash_end() {
  stop_following_frames();
  dash_elapsed_ = -1;
  // Frames seldom fall exactly on the end, so the full length is set here.
  if (particle_obj_) particle_obj_->set_emitter_x_variance(dx_);
  do_effect();
  auto from = obj_data_ ? obj_data_->from() : nullptr;
  // The caster is fetched again after the hit and may be missing; then only the repositioning is
  // skipped.
  if (!from || !from->data()) return;
  from->reset_model(false);
  const bool left = from->data()->target_dir() == 1;
  // The caster is put outside the side it dashed away from: after a dash to the left, one width
  // beyond the enemy start line.
  const double x = left ? obj::team::util::util_enemy_team::getInstance().start_pos_x() + from->width()
                        : obj::team::util::util_my_team::getInstance().start_pos_x() - from->width();
  from->set_x(static_cast<float>(x));
}

void skill_obj_fire_line::dispose() {
  // The timer and the frame listener both hold a bare this, so they are stopped before the base
  // class disposes.
  dash_timeout_obj_.clear_timeout();
  stop_following_frames();
  dash_elapsed_ = -1;
  skill_obj_one_particle::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_one_particle
