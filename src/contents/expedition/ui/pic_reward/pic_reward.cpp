/*
 * Shows one reward picture in the middle of an optional frame. A texture at hand is set and
 * centred at once, while a picture file goes to the loader and is centred by the load-complete
 * listener.
 */
#include "contents/expedition/ui/pic_reward/pic_reward.h"

#include <cmath>

#include "obj/reward/logic/reward_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "ui/common/pic/pic.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::expedition::ui::pic_reward {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<pic_reward> pic_reward::create(const std::shared_ptr<platform::texture>& in_frame) {
  auto out = platform::make_node<pic_reward>();
  if (in_frame) out->img_frame_ = kit::init_img_using_texture(out.get(), in_frame);
  out->pic_ = ::vesk::ui::common::pic::pic::create();
  out->add_child(out->pic_);
  // The node owns both the picture and the listener handle, so the callback holds the node weakly;
  // a strong pointer would be a cycle that keeps it alive.
  std::weak_ptr<pic_reward> weak = std::static_pointer_cast<pic_reward>(out->shared_from_this());
  out->load_listener_ = platform::listen(
      *out->pic_, ::vesk::ui::common::pic::pic::EVENT_LOAD_COMPLETE,
      platform::weak_call(weak, [](pic_reward& in_self, const platform::common_event&) { in_self.center(); }));
  return out;
}

bool pic_reward::set_pic(int32_t in_type, int32_t in_index) {
  if (!pic_) return false;
  auto& rewards = ::vesk::obj::reward::logic::reward_manager::getInstance();
  if (auto tex = rewards.get_texture(in_type, in_index)) {
    (void)pic_->set_pic_using_texture(tex);
    center();
    return true;
  }
  const std::string path = rewards.get_path(in_type, in_index);
  if (path.empty()) return false;
  return pic_->set_pic_using_url("expedition_reward", path);
}

void pic_reward::center() {
  // A picture larger than the frame gets a negative offset and overhangs evenly: 120 wide in a
  // frame of 100 lands at -10.
  if (!pic_ || !img_frame_) return;
  pic_->set_position(static_cast<float>(std::round((img_frame_->width() - pic_->width()) / 2)),
                     static_cast<float>(std::round((img_frame_->height() - pic_->height()) / 2)));
}

void pic_reward::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so no load event can ask for centring while the picture and frame are
  // being cleared.
  load_listener_.reset();
  pic_ = kit::clear_sprite(pic_);
  img_frame_ = kit::clear_img(img_frame_, false);
  display_object_container::dispose();
}

}  // namespace vesk::contents::expedition::ui::pic_reward
