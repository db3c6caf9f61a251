/*
 * Plays a unit from frame clips cut out of a texture atlas. init_armature_set requests the atlas,
 * set_atlas builds the hidden clips from it and sends the loaded notice, and play_ani shows one
 * clip at a time, the only one on the juggler and the only one listened to. When that clip ends,
 * on_clip_complete hands its name to ani_complete, which may call play_ani for the next. Where the
 * art is missing, a placeholder figure moves along with invisible clips that keep the timing.
 */
#include "obj/unit/model/unit_model_sprite.h"

#include <algorithm>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "platform/display/movie_clip.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "platform/display/texture_atlas.h"

namespace vesk::obj::unit::model {

namespace {

using loader = common_lib::file_loader::texture_atlas::texture_atlas_loader;

// The prefix picks the clip's frames in the atlas and is also the animation name played on the
// placeholder figure.
struct clip_def {
  const char* prefix;
  const char* name;  // reported on completion
};
// The rows must follow the order of clip_index, since clips_[i] and CLIPS[i] are read with the
// same index.
constexpr clip_def CLIPS[] = {{"normal", unit_enum::ANI_NAME_IDLE},
                              {"attack", unit_enum::ANI_NAME_ATTACK_START},
                              {"point", unit_enum::ANI_NAME_ATTACK_POINT},
                              {"skill", unit_enum::ANI_NAME_SKILL},
                              {"skill_point", unit_enum::ANI_NAME_SKILL_POINT},
                              {"disappear", unit_enum::ANI_NAME_DEAD},
                              {"damaged", unit_enum::ANI_NAME_HURT}};

// Frame clips run on the display animation clock.
platform::juggler& clip_juggler() { return platform::juggler::main(); }

}  // namespace

std::shared_ptr<unit_model_sprite> unit_model_sprite::create(double in_origin_scale, int in_unit_type, int in_fps) {
  return platform::make_node<unit_model_sprite>(in_origin_scale, in_unit_type, in_fps);
}

unit_model_sprite::unit_model_sprite(double in_origin_scale, int in_unit_type, int in_fps)
    : unit_model_abstract(in_origin_scale), unit_type_(in_unit_type), fps_(in_fps) {}

unit_model_sprite::~unit_model_sprite() {
  // Still set only when clear did not run; the loader must not keep a callback for a model that is
  // gone.
  if (atlas_callback_) loader::getInstance().reset_callback(atlas_callback_);
}

bool unit_model_sprite::init_armature_set(const std::string&, const std::string& in_armature_name, double in_offset_x,
                                          double in_offset_y, double in_offset_w, double in_offset_h) {
  filename_ = in_armature_name;
  set_offsets(in_offset_x, in_offset_y, in_offset_w, in_offset_h);
  const std::string path = unit_manager::get_sprite_model_path(unit_type_);
  if (path.empty() || filename_.empty()) return true;  // no sprite folder: never loads
  // The loader gets no ownership: an atlas that arrives after the model is released or disposed is
  // dropped.
  std::weak_ptr<platform::display_object> weak = weak_from_this();
  atlas_callback_ =
      std::make_shared<const std::function<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            if (auto self = std::static_pointer_cast<unit_model_sprite>(weak.lock()); self && !self->is_disposed())
              self->set_atlas(in_atlas);
          });
  loader::getInstance().load(filename_, path, unit_manager::get_sprite_model_path_ctex(unit_type_), atlas_callback_,
                             true);
  return true;
}

bool unit_model_sprite::set_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // clear sets fps_ to 0, so a cleared model refuses an atlas here too. No loaded notice goes out
  // in this case.
  if (fps_ < 1 || !in_atlas) return false;
  bool any = false;
  for (int i = 0; i < CLIP_COUNT; ++i) {
    // Clips that already exist are kept; a further atlas only fills the gaps.
    if (clips_[i]) continue;
    auto frames = in_atlas->get_textures(CLIPS[i].prefix);
    // Missing art: every clip is a labelled box of the body's size that plays for a
    // nominal second, so the unit shows and its animations still end. The box stands on
    // the unit's position (feet at the origin) whatever offsets the art would have had.
    const int box_w = offset_w_ > 0 ? static_cast<int>(offset_w_) : 60;
    const int box_h = offset_h_ > 0 ? static_cast<int>(offset_h_) : 90;
    const bool is_box = frames.empty() && in_atlas->is_placeholder();
    // As many frames as the frame rate make one second: 24 frames at 24 fps.
    if (is_box)
      frames.assign(static_cast<std::size_t>(fps_), platform::placeholder::make_texture(filename_, box_w, box_h));
    if (frames.empty()) continue;
    auto mc = platform::movie_clip::create(std::move(frames), static_cast<float>(fps_));
    // Only idle loops from the start. The others have to end, because their completion drives the
    // next animation and the unit's events.
    mc->set_loop(i == IDLE);
    if (is_box) {
      // A 60 x 90 box goes to (-30, -90), its bottom centre on the origin.
      mc->set_position(static_cast<float>(-box_w * 0.5), static_cast<float>(-box_h));
      mc->set_alpha(0);  // keeps the timing; the figure is what shows
      // One figure serves all box clips, and it too needs the juggler to move.
      if (!figure_) {
        figure_ =
            platform::armature::create_placeholder(filename_, static_cast<float>(box_w), static_cast<float>(box_h));
        add_child(figure_->display());
        clip_juggler().add(figure_);
      }
    } else
      place_art(*mc);
    mc->set_visible(false);
    add_child(mc);
    clips_[i] = mc;
    any = true;
  }
  if (!any && !clips_[IDLE]) {
    // No frames of this unit's art: a stand-in of its body box stands idle, so that the
    // unit is seen on the field without its art.
    auto stand_in = platform::movie_clip::create(
        {platform::placeholder::make_texture(filename_, std::max(1, static_cast<int>(offset_w_)),
                                             std::max(1, static_cast<int>(offset_h_)))},
        static_cast<float>(fps_));
    stand_in->set_loop(true);
    place_art(*stand_in);
    stand_in->set_visible(false);
    add_child(stand_in);
    clips_[IDLE] = stand_in;
  }
  load_model_complete();
  return true;
}

int unit_model_sprite::index_of(const platform::movie_clip* in_clip) const {
  // The null test matters: missing clips are null slots, and a null argument would match the first
  // of them.
  for (int i = 0; i < CLIP_COUNT; ++i)
    if (clips_[i].get() == in_clip && in_clip) return i;
  return -1;
}

bool unit_model_sprite::is_playing(clip_index in_i) const {
  return current_mc_ && current_mc_ == clips_[in_i] && current_mc_->is_playing();
}

// False when the clip is missing or already running.
bool unit_model_sprite::play_ani(clip_index in_i) {
  const auto& mc = clips_[in_i];
  if (!mc) return false;
  // Compared before current_mc_ changes; the figure restarts just when the clip does.
  if (figure_ && (mc != current_mc_ || !mc->is_playing() || mc->is_complete())) figure_->play(CLIPS[in_i].prefix);
  if (mc == current_mc_) {
    if (mc->is_playing() && !mc->is_complete()) return false;
    mc->stop();
    mc->play();
    if (!clip_juggler().contains(mc.get())) clip_juggler().add(mc);
    return true;
  }
  if (current_mc_) {
    // Dropped first, so an interrupted clip reports nothing: a hurt that cuts into an attack start
    // also cancels its attack event.
    current_listener_.reset();
    current_mc_->stop();
    clip_juggler().remove(current_mc_.get());
    current_mc_->set_visible(false);
  }
  current_mc_ = mc;
  mc->set_visible(true);
  mc->stop();
  mc->play();
  clip_juggler().add(mc);
  current_listener_ = platform::listen(*mc, platform::display_events::COMPLETE,
                                       [this](const platform::common_event&) { on_clip_complete(); });
  return true;
}

void unit_model_sprite::on_clip_complete() {
  // While set_loop_skill_point keeps the skill point looping, its end event is not sent.
  if (!current_mc_ || current_mc_->loop()) return;
  const int i = index_of(current_mc_.get());
  // Paused before ani_complete, which may make another clip current; pausing afterwards would halt
  // that one. A finished death stays on screen this way.
  current_mc_->pause();
  if (i >= 0) ani_complete(CLIPS[i].name);
}

bool unit_model_sprite::ani_hurt() {
  if (!clips_[HURT] || is_playing(HURT)) return false;
  return play_ani(HURT);
}

// The clip stays current, so its name is still reported and play_ani can restart it.
bool unit_model_sprite::stop() {
  if (!current_mc_) return false;
  current_mc_->stop();
  return true;
}

bool unit_model_sprite::set_loop_skill_point(bool in_is_loop) {
  if (!clips_[SKILL_POINT]) return false;
  clips_[SKILL_POINT]->set_loop(in_is_loop);
  return true;
}

std::string unit_model_sprite::current_ani_name() const {
  const int i = index_of(current_mc_.get());
  return i >= 0 ? CLIPS[i].name : "";
}

bool unit_model_sprite::clear(bool in_is_remove_from_cache) {
  // The callback shows that a load was requested, so the use count is given back once at most, and
  // before filename_ is emptied.
  if (atlas_callback_) {
    loader::getInstance().reset_callback(atlas_callback_);
    atlas_callback_.reset();
    if (!filename_.empty()) loader::getInstance().sub_use_count(filename_, in_is_remove_from_cache);
  }
  current_listener_.reset();
  if (current_mc_) {
    current_mc_->stop();
    clip_juggler().remove(current_mc_.get());
  }
  current_mc_.reset();
  if (figure_) {
    clip_juggler().remove(figure_.get());
    figure_->display()->remove_from_parent(true);
    figure_.reset();
  }
  for (auto& mc : clips_) {
    if (mc) mc->remove_from_parent(true);
    mc.reset();
  }
  unit_type_ = -1;
  fps_ = 0;
  filename_.clear();
  return unit_model_abstract::clear(in_is_remove_from_cache);
}

}  // namespace vesk::obj::unit::model
