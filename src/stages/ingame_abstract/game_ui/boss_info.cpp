/*
 * Shows a monster's picture in a frame and opens its brief popup when the frame or the question
 * badge is touched. create() adds frame, picture and badge in that order; set_info() stores the
 * index and level that onTouch() later passes on. Before that, and after dispose(), the index is
 * -1 and a touch does nothing.
 */
#include "stages/ingame_abstract/game_ui/boss_info.h"

#include "common_lib/image/image_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/touch.h"
#include "ui/common/alarm.h"
#include "ui/common/pic/pic.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<boss_info> boss_info::create() {
  auto info = platform::make_node<boss_info>();
  info->build();
  return info;
}

void boss_info::build() {
  init_bg();
  init_pic();
  // The badge is held by this object and is given the callback, so a strong pointer in it could
  // keep both alive for good.
  std::weak_ptr<boss_info> weak = std::static_pointer_cast<boss_info>(shared_from_this());
  alarm_ = ui::common::alarm::create(
      "",
      [weak] {
        if (auto self = weak.lock()) self->onTouch();
      },
      ui::common::alarm::TYPE_QUESTION_BIG);
  alarm_->set_x(50);
  alarm_->set_y(50);
  add_child(alarm_);
}

void boss_info::init_bg() {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "character_info/bg");
  // Without the texture there is no frame and no listener, which leaves the badge as the one way
  // to open the brief.
  if (!tex) return;
  img_bg_ = platform::image::create(tex);
  add_child(img_bg_);
  touch_listener_ =
      platform::listen(*img_bg_, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        if (platform::get_touch(in_e, img_bg_.get(), platform::touch_phase::ended)) onTouch();
      });
}

void boss_info::init_pic() {
  pic_ = ui::common::pic::pic::create();
  // The picture lies over the frame, whose listener is the one that reacts, so it must not take
  // the touch itself.
  pic_->set_touchable(false);
  add_child(pic_);
}

// The fields are written after all checks, so a refused call keeps the previous boss.
bool boss_info::set_info(int in_monster_index, int in_monster_lv) {
  if (in_monster_index < 0 || in_monster_lv < 1) return false;
  const auto record = obj::monster::logic::util::monster_manager::getInstance().get_data(in_monster_index);
  if (!record) return false;
  if (pic_) pic_->set_pic_using_url("monster", record->profile_path());
  monster_index_ = in_monster_index;
  monster_lv_ = in_monster_lv;
  return true;
}

void boss_info::onTouch() {
  if (monster_index_ < 0) return;
  obj::monster::logic::util::monster_manager::getInstance().show_brief_popup(monster_index_, monster_lv_);
}

void boss_info::dispose() {
  touch_listener_.reset();
  img_bg_.reset();
  pic_ = platform::dispose(pic_);
  alarm_ = platform::dispose(alarm_);
  monster_index_ = -1;
  monster_lv_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
