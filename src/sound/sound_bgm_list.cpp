/*
 * Plays one music track at a time and hands over between tracks through a fade. With a fade, play
 * moves the current track to prev_bgm_, reserves the new index and returns; on_fade_out_end later
 * calls play again, which then finds no current track and starts the new one directly.
 */
#include "sound/sound_bgm_list.h"

#include "platform/core/weak_call.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"

namespace vesk::sound {

bool sound_bgm_list::play(unsigned in_index, double in_level, bool in_fade) {
  // With nothing playing the current index is NONE, so asking for NONE also ends here.
  if (in_index == current_bgm_index_) return false;
  auto item = in_index == NONE ? nullptr : get(static_cast<int>(in_index));
  if (!item) return false;
  volumn_ = in_level;
  reserved_bgm_index_ = NONE;
  const bool had_current = current_bgm_ != nullptr;
  stop(in_fade, sound_enum::FADE_DURATION_QUICK);
  if (had_current && in_fade) {
    // Must follow stop, which clears the reservation.
    reserved_bgm_index_ = in_index;
    return true;
  }
  item->stop();
  if (!item->play(0.1, 0)) return false;
  current_bgm_ = item;
  current_bgm_index_ = in_index;
  if (!in_fade) {
    item->set_volumn(volumn_);
  } else {
    std::weak_ptr<sound_item> weak = item;
    item->fade_in(sound_enum::FADE_DURATION, volumn_, platform::weak_call(weak, [this](sound_item& in_item) {
                    // The track may have been replaced during the fade, so the final level is set
                    // only if it is still current.
                    if (&in_item == current_bgm_.get()) in_item.set_volumn(volumn_);
                  }));
  }
  return true;
}

bool sound_bgm_list::stop(bool in_fade, double in_duration) {
  // A track waiting for the running fade-out is cancelled too.
  const bool cancelled = reserved_bgm_index_ != NONE;
  reserved_bgm_index_ = NONE;
  if (!current_bgm_) return cancelled;
  // Only one track is kept fading out; an older one is cut off at once.
  if (prev_bgm_) {
    prev_bgm_->stop();
    prev_bgm_.reset();
  }
  prev_bgm_ = current_bgm_;
  current_bgm_.reset();
  current_bgm_index_ = NONE;
  if (!in_fade) {
    prev_bgm_->stop();
    prev_bgm_.reset();
  } else {
    std::weak_ptr<sound_item> weak = prev_bgm_;
    prev_bgm_->fade_out(in_duration,
                        platform::weak_call(weak, [this](sound_item& in_item) { on_fade_out_end(in_item); }));
  }
  return true;
}

void sound_bgm_list::on_fade_out_end(sound_item& in_item) {
  in_item.stop();
  if (prev_bgm_.get() == &in_item) prev_bgm_.reset();
  unsigned next = reserved_bgm_index_;
  reserved_bgm_index_ = NONE;
  if (next == NONE) return;
  // A track waiting for a fade-out starts only while music is still wanted.
  if (!sound_manager::getInstance().can_play_bgm()) return;
  // volumn_ still holds the level given when this track was reserved.
  play(next, volumn_, true);
}

void sound_bgm_list::clear() {
  current_bgm_.reset();
  prev_bgm_.reset();
  current_bgm_index_ = NONE;
  reserved_bgm_index_ = NONE;
  volumn_ = 1;
  sound_list_abstract::clear();
}

}  // namespace vesk::sound
