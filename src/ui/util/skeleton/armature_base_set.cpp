/*
 * Controls playback for whatever armature a derived class has put into armature_. start picks and
 * checks an animation, plays it, listens for its completion and puts the armature on the world
 * clock; stop undoes the last two and halts it. clear ends the holder's use of the armature and of
 * its counted skeleton data.
 */
#include "ui/util/skeleton/armature_base_set.h"

#include <algorithm>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skeleton_world_clock.h"

namespace vesk::ui::util::skeleton {

armature_base_set::~armature_base_set() = default;

bool armature_base_set::start(const std::string& in_name, bool in_force) {
  if (!armature_) return false;
  const bool playing = armature_->is_playing();
  const std::string& current = armature_->last_animation_name();
  // An animation that is already running is not restarted unless forced. This covers an explicit
  // name; the later check covers an empty name once it has been resolved.
  if (!in_force && playing && !in_name.empty() && in_name == current) return false;
  std::string name = in_name;
  // A placeholder's names are not checked, so any name goes straight to play. Otherwise an empty
  // name means the first animation: with "idle" and "run", start("") plays "idle".
  if (!armature_->is_placeholder()) {
    auto names = armature_->animation_names();
    if (names.empty()) return false;
    if (name.empty()) name = names.front();
    if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  }
  if (!in_force && playing && name == current) return false;
  // The old listener and clock entry go before the new animation starts. If play then fails, the
  // armature is left stopped and off the clock.
  stop();
  if (!armature_->play(name)) return false;
  complete_listener_ =
      platform::listen(*armature_, platform::armature::EVENT_COMPLETE, [this](const platform::common_event& in_e) {
        const auto* n = in_e.get<std::string>();
        dispatch_event_with(EVENT_ANI_COMPLETE, armature_complete_info{n ? *n : ""});
      });
  platform::skeleton_world_clock::getInstance().add(armature_);
  return true;
}

bool armature_base_set::stop() {
  if (!armature_) return false;
  armature_->stop();
  complete_listener_.reset();
  platform::skeleton_world_clock::getInstance().remove(armature_.get());
  return true;
}

bool armature_base_set::set_fps(double in_fps) {
  if (!armature_) return false;
  // Speed is relative to 24 frames per second, so 12 gives half speed and 48 double. Without an
  // armature the value is not remembered.
  armature_->set_time_scale(in_fps / 24.0);
  return true;
}

bool armature_base_set::is_playing() const { return armature_ && armature_->is_playing(); }

std::string armature_base_set::ani_name() const {
  if (!armature_ || !armature_->is_playing()) return "";
  return armature_->last_animation_name();
}

bool armature_base_set::clear(bool in_remove_from_cache) {
  // stop needs armature_, and remove_data needs the name, so both are dropped only after use.
  // counted_ ensures that a use is given back just once, and only if one was taken.
  stop();
  clear_clip();
  if (armature_) armature_->dispose();
  armature_.reset();
  if (in_remove_from_cache && counted_ && !armature_name_.empty())
    common_lib::skeleton_loader::skeleton_factory::getInstance().remove_data(armature_name_, armature_name_);
  counted_ = false;
  armature_name_.clear();
  return true;
}

}  // namespace vesk::ui::util::skeleton
