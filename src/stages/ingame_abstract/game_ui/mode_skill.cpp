/*
 * Lays a cooldown gauge and a skill picture over a slot. set_info() binds the overlay to a skill
 * and shows the picture; set_cooltime() gives the gauge its full length, and refresh_cooltime()
 * then passes on the time that remains. The picture and the gauge are otherwise independent, so
 * hiding the picture leaves the cooldown running.
 */
#include "stages/ingame_abstract/game_ui/mode_skill.h"

#include "common_lib/image/image_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/unit/skill_record/skill_data.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"

namespace vesk::stages::ingame_abstract::game_ui {

namespace {
// The pet-skill picture stands at half size over the gauge's right end.
constexpr float PIC_SCALE = 0.5F;
}  // namespace

std::shared_ptr<mode_skill> mode_skill::create() {
  auto overlay = platform::make_node<mode_skill>();
  overlay->build();
  return overlay;
}

void mode_skill::build() {
  // The overlay takes no touches itself, so it does not catch those meant for what lies beneath
  // it.
  set_touchable(false);
  skill_gauge_ = skill_cooltime::create();
  add_child(skill_gauge_);
  pic_skill_ = platform::image::create(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "hud/unit_skill"));
  // The size is read before scaling because the position below applies PIC_SCALE itself. With a
  // gauge 80 wide and a 40 by 40 picture the result is 60, -20: the right edges meet and the
  // picture rests on the gauge's top.
  const float pic_w = pic_skill_->width();
  const float pic_h = pic_skill_->height();
  pic_skill_->set_scale(PIC_SCALE);
  pic_skill_->set_position(skill_gauge_->width() - pic_w * PIC_SCALE, -pic_h * PIC_SCALE);
  pic_skill_->set_touchable(false);
  add_child(pic_skill_);
}

bool mode_skill::set_info(int in_skill_index) {
  auto& skills = contents::skill::logic::skill_manager::getInstance();
  const auto record = skills.get_data(in_skill_index);
  // An unknown index changes nothing: the previous skill, its active flag and the picture stay as
  // they were.
  if (!record) return false;
  skill_index_ = in_skill_index;
  is_active_skill_ = skills.is_active_skill_using_data(record.get());
  show_pic();
  return true;
}

bool mode_skill::set_cooltime(double in_seconds) {
  // A length of zero or less is refused before it reaches the gauge, and did_set_cooltime_ keeps
  // its value.
  if (in_seconds <= 0 || !skill_gauge_) return false;
  skill_gauge_->set_cooltime(in_seconds);
  did_set_cooltime_ = true;
  return true;
}

bool mode_skill::refresh_cooltime(double in_remain) { return skill_gauge_ && skill_gauge_->refresh(in_remain); }

void mode_skill::show_pic() {
  if (pic_skill_) pic_skill_->set_visible(true);
}

void mode_skill::hide_pic() {
  if (pic_skill_) pic_skill_->set_visible(false);
}

bool mode_skill::is_pic_visible() const { return pic_skill_ && pic_skill_->visible(); }

void mode_skill::dispose() {
  skill_gauge_ = platform::dispose(skill_gauge_);
  pic_skill_ = platform::dispose(pic_skill_);
  // Back to the unbound state, with -1 standing for no skill.
  skill_index_ = -1;
  is_active_skill_ = false;
  did_set_cooltime_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
