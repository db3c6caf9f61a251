/*
 * Animates a coin and signals its arrival at the counter. init() puts the clip on the real-time
 * juggler, show() and hide() start and stop it there, and dispose() takes it off again.
 */
#include "obj/reward/ui/item/reward_gold.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/movie_clip.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "sound/sound_manager.h"

namespace vesk::obj::reward::ui::item {

namespace {
constexpr int SOUND_GOLD_PICK = 8;
}

void reward_gold::init() {
  std::vector<std::shared_ptr<platform::texture>> frames;
  if (auto atlas = common_lib::image::image_manager::getInstance().get_atlas("effect"))
    frames = atlas->get_textures("gold");
  // Reached when the atlas is missing or has no "gold" frames; the clip then still gets one frame
  // to show.
  if (frames.empty()) frames.push_back(platform::placeholder::make_texture("gold", 24, 24));
  clip_ = platform::movie_clip::create(frames, 16);
  // Centres the coin on the drop's position: a 24 by 24 placeholder gets its pivot at 12, 12.
  clip_->set_pivot_x(clip_->width() / 2);
  clip_->set_pivot_y(clip_->height() / 2);
  add_child(clip_);
  platform::juggler::real_time().add(clip_);
}

bool reward_gold::show() {
  if (clip_) clip_->play();
  return reward_abstract::show();
}

bool reward_gold::hide() {
  if (clip_) clip_->stop();
  return reward_abstract::hide();
}

// Runs from finish_flight(), so sound and shake come on arrival, before the drop's own completion
// event.
void reward_gold::on_complete_hide_effect() {
  sound::sound_manager::getInstance().play_effect(SOUND_GOLD_PICK);
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_STAT_GOLD_SHAKE);
}

void reward_gold::dispose() {
  if (is_disposed()) return;
  if (clip_) platform::juggler::real_time().remove(clip_.get());
  clip_.reset();
  reward_abstract::dispose();
}

}  // namespace vesk::obj::reward::ui::item
