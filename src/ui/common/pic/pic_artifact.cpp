/*
 * Combines a picture widget with a star row and fills both from one artifact record. set_info
 * looks the record up by index and passes it to set_info_using_data, which a caller may also use
 * directly. A null record empties the widget.
 */
#include "ui/common/pic/pic_artifact.h"

#include "common_lib/image/image_manager.h"
#include "logic/services/artifact_service.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/common/star_group.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

using kit = util::gpu::util;

std::shared_ptr<pic_artifact> pic_artifact::create() {
  auto p = platform::make_node<pic_artifact>();
  p->build();
  return p;
}

void pic_artifact::build() {
  set_touchable(false);
  pic_ = pic::create();
  pic_->set_pic_width(98);
  pic_->set_pic_height(98);
  add_child(pic_);
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  auto tex = atlas ? atlas->get_texture("pet/star") : nullptr;
  // Without the star texture the widget works as a picture alone, so star_ may be null for its
  // whole life.
  if (!tex) return;
  star_ = star_group::create(71, 15, tex, atlas->get_texture("pet/star_blood"));
  star_->set_position(8, 11);
  add_child(star_);
}

bool pic_artifact::set_info(int in_artifact_index) {
  const auto look = logic::services::artifacts().get_artifact_look(in_artifact_index);
  // An unknown index takes the null path, so the previous artifact's picture and stars do not
  // linger.
  if (!look) return set_info_using_data(nullptr);
  const artifact_record record{look->star, look->cost_type, look->icon_file_path};
  return set_info_using_data(&record);
}

bool pic_artifact::set_info_using_data(const artifact_record* in_data) {
  if (!in_data) {
    reset();
    return false;
  }
  if (star_) star_->reset(in_data->star, in_data->cost_type == COST_TYPE_BLOOD_TEAR);
  // The url result is not passed on: true from this method means the record was applied, not that
  // the picture has arrived.
  if (pic_) pic_->set_pic_using_url("", in_data->icon_file_path);
  return true;
}

bool pic_artifact::reset() {
  if (star_) star_->reset(0, false);
  if (pic_) pic_->reset();
  return true;
}

// Cancels the pending picture but leaves the stars and any picture already shown, unlike reset.
bool pic_artifact::reset_loading() { return pic_ ? pic_->reset_loading() : false; }

void pic_artifact::dispose() {
  if (is_disposed()) return;
  pic_ = kit::clear_sprite(pic_);
  star_ = kit::clear_sprite(star_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::pic
