/*
 * Runs two things side by side: the shared flight, advanced by update, and up to three clips,
 * advanced by the main juggler. The start of the flight plays the first clip, whose completion
 * leads to the looping one; arrival cuts in with the last clip whatever is playing. At most one
 * clip is current, and it alone should be visible and on the juggler. Both reset and dispose stop
 * it before anything else.
 */
#include "obj/bullet/ui/item/bullet_sprite.h"

#include "common_lib/image/image_manager.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/logic/data/bullet_data.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/movie_clip.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::obj::bullet::ui::item {

namespace {
// Indexed by the clip enum, so the order must match it.
constexpr const char* SUFFIX[3] = {"/ready", "/normal", "/hit"};
}

bool bullet_sprite::init() {
  row_ = logic::bullet_manager::getInstance().get_data(bullet_type_);
  if (!row_) return false;
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas(ATLAS);
  const bool no_art = !atlas || atlas->is_placeholder();
  std::weak_ptr<bullet_sprite> weak = std::static_pointer_cast<bullet_sprite>(shared_from_this());
  for (int i = 0; i < 3 && !row_->filename().empty(); ++i) {
    const std::string prefix = row_->filename() + SUFFIX[i];
    std::vector<std::shared_ptr<platform::texture>> frames;
    if (no_art) {
      platform::placeholder::report_missing("frames", prefix);
      frames.push_back(platform::placeholder::make_texture(prefix, 32, 32));
    } else {
      frames = atlas->get_textures(prefix);
    }
    // A missing clip leaves its slot null, and play ignores a request for it.
    if (frames.empty()) continue;
    auto mc = platform::movie_clip::create(std::move(frames), FPS);
    mc->set_pivot(mc->width() * 0.5f, mc->height() * 0.5f);
    // Only the flight clip loops; the other two must end, because their completion drives the next
    // step.
    mc->set_loop(i == CLIP_NORMAL);
    mc->set_visible(false);
    // The clip is owned by this object and stores the listener, so a strong capture would form a
    // cycle. The index tells the handler which clip ended.
    mc->hold(platform::listen(*mc, platform::display_events::COMPLETE, [weak, i](const platform::common_event&) {
      if (auto self = weak.lock()) self->on_clip_complete(i);
    }));
    add_child(mc);
    clips_[i] = std::move(mc);
  }
  init_move(*row_);
  platform::display_object* rotated = this;
  return aim(rotated);
}

bool bullet_sprite::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!bullet_abstract::set_data(std::move(in_data))) return false;
  reset_flight();
  is_arrived_ = false;
  return aim(this);
}

void bullet_sprite::on_start_flight() { play(CLIP_READY); }

bool bullet_sprite::update(double in_elapsed) {
  // After arrival the projectile stays live while its last clip plays; the flag keeps further
  // updates from sending the hit again.
  if (is_arrived_ || !advance_flight(in_elapsed)) return false;
  is_arrived_ = true;
  dispatch_hurt();
  play(CLIP_HIT);
  return true;
}

int bullet_sprite::current_clip() const {
  for (int i = 0; i < 3; ++i)
    if (current_ && clips_[i] == current_) return i;
  return -1;
}

void bullet_sprite::play(int in_clip) {
  auto& mc = clips_[in_clip];
  if (!mc) return;
  auto& clock = platform::juggler::main();
  if (mc == current_) {
    // Asking for the clip that is already running leaves it undisturbed; a stopped or finished one
    // starts over from its first frame.
    if (mc->is_playing() && !mc->is_complete()) return;
    mc->set_current_frame(0);
    mc->play();
    // The clip may still be on the juggler, so it is added only when absent.
    if (!clock.contains(mc.get())) clock.add(mc);
    return;
  }
  stop_current();
  current_ = mc;
  mc->set_visible(true);
  mc->set_current_frame(0);
  mc->play();
  clock.add(mc);
}

void bullet_sprite::stop_current() {
  if (!current_) return;
  current_->stop();
  current_->set_visible(false);
  platform::juggler::main().remove(current_.get());
  current_.reset();
}

void bullet_sprite::on_clip_complete(int in_clip) {
  // The check against current_ drops late completions. If a short flight arrives during the first
  // clip, play has already switched to the last one, and the first must not bring back the loop.
  if (in_clip == CLIP_READY && current_ == clips_[CLIP_READY]) {
    play(CLIP_NORMAL);
  } else if (in_clip == CLIP_HIT && current_ == clips_[CLIP_HIT]) {
    // Stopped before the event, so the projectile is off the juggler by the time its listener
    // pools it.
    stop_current();
    dispatch_complete();
  }
}

bool bullet_sprite::reset() {
  stop_current();
  reset_flight();
  is_arrived_ = false;
  return bullet_abstract::reset();
}

void bullet_sprite::dispose() {
  // Takes the running clip off the juggler before the clips are released.
  stop_current();
  for (auto& mc : clips_) {
    if (mc) mc->remove_from_parent(true);
    mc.reset();
  }
  bullet_abstract::dispose();
}

}  // namespace vesk::obj::bullet::ui::item
