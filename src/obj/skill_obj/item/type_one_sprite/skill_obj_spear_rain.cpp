/*
 * Drops spears one after another from timer calls and moves them on display frames. do_process
 * starts both paths: make_spear adds a spear and re-arms itself, while on_enter_frame updates the
 * ones in spear_vec_. A spear's state change leads back to on_state_change, which reads the whole
 * list to decide between the effect and completion. dispose cuts the listeners before it empties
 * the list.
 */
#include "obj/skill_obj/item/type_one_sprite/skill_obj_spear_rain.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/util/util.h"
#include "obj/skill_obj/item/type_one_sprite/spear_item.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::skill_obj::item::type_one_sprite {

bool skill_obj_spear_rain::do_process() {
  follow_frames();
  make_spear();
  return true;
}

void skill_obj_spear_rain::follow_frames() {
  if (frame_listener_.active()) return;
  // Held by its listener only: the root lives with the display stage.
  auto root = ::vesk::logic::game::game_manager::getInstance().gpu_root();
  if (!root) return;
  frame_listener_ = platform::listen(*root, platform::display_events::ENTER_FRAME,
                                     [this](const platform::common_event&) { on_enter_frame(); });
}

void skill_obj_spear_rain::make_spear() {
  // The first spear is made at once and the fifteenth 14 * 50 = 700 ms of game time later; the
  // next timer call finds the list full and ends the chain.
  if (spear_vec_.size() >= MAX_COUNT || !obj_data_ || !timeout_obj_) return;
  auto from = obj_data_->from();
  auto parent = parent_obj();
  if (!from || !from->data() || !parent) return;
  using ::vesk::logic::util::util;
  const auto& g = ::vesk::logic::game::game_etc_manager::getInstance();
  const double x = from->center_x() + util::rand_int(200, -200);
  const double y = from->center_y() - util::rand_int(200, 0);
  const double landing = util::rand_int(static_cast<int32_t>(g.ground_pos_y_max() - 100),
                                        static_cast<int32_t>(g.ground_pos_y_min() - 100));
  // Team 1 gets direction 2, which the spear turns into a slant to the right; other teams slant
  // left.
  auto spear = spear_item::create(x, y, landing, from->team() == 1 ? 2 : 1);
  spear_handles_.push_back(platform::listen(*spear, spear_item::EVENT_STATE_CHANGE,
                                            [this](const platform::common_event&) { on_state_change(); }));
  parent->add_child(spear);
  spear_vec_.push_back(std::move(spear));
  timeout_obj_->set_timeout([this] { make_spear(); }, scaled(INTERVAL_MS));
}

void skill_obj_spear_rain::on_enter_frame() {
  const double elapsed = ::vesk::logic::game::game_manager::getInstance().elapsed_time();
  if (elapsed <= 0) return;
  // The frame's real time, taken to game time: the spears fall faster at higher speeds.
  const double step = ::vesk::logic::battle::battle_manager::getInstance().game_speed_multiply(elapsed);
  // The last spear to hide completes the rain, and its list then lets go of it: the rain
  // stays alive until the walk is over.
  const auto keep = weak_from_this().lock();
  if (!keep) return;
  // A copy is walked because completion can lead to dispose, which clears spear_vec_ in the middle
  // of the loop.
  const auto spears = spear_vec_;
  for (const auto& s : spears) {
    if (is_disposed()) return;
    s->update(step);
  }
}

void skill_obj_spear_rain::on_state_change() {
  const auto all = [this](auto in_test) {
    return std::all_of(spear_vec_.begin(), spear_vec_.end(), [&](const auto& s) { return (s.get()->*in_test)(); });
  };
  // Hidden is tested first because a hidden spear also counts as stopped. While the spears go one
  // by one the stopped test below can pass again and again; the base's flag keeps the effect to
  // one request.
  if (all(&spear_item::is_hide)) {
    ani_complete();
    return;
  }
  if (all(&spear_item::is_stop)) do_effect();
}

void skill_obj_spear_rain::dispose() {
  frame_listener_.reset();
  spear_handles_.clear();
  for (const auto& s : spear_vec_) s->remove_from_parent(true);
  spear_vec_.clear();
  skill_obj_one_sprite::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_one_sprite
