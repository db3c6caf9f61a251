#pragma once
// Popup kind 80: a ring pet just received, on the owned card, optionally revealed piece
// by piece; the close button and (when its bound pet is owned) the equip button fade in
// when the reveal ends, and a tap outside closes it only from 2000 ms into the reveal.
// Made by the popup manager on first use, disposed after hiding.
#include <any>
#include <memory>

#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::logic::ring_pet::info {
class ring_pet_info;
}
namespace vesk::contents::equipment::ui::ring_pet::contents {
class ring_pet_content_have;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double ENABLE_TOUCH_OUTSIDE_MS = 2000;
  static constexpr double BTN_FADE_TIME = 1.0;
  static constexpr int TUTORIAL_TYPE_EQUIPMENT = 13;

  ring_pet_brief(int in_type, bool in_is_auto_remove);

  // The argument: the reward service's pair of a json record ({"need_ani"}) and the ring
  // pet (std::shared_ptr<ring_pet_info>). Kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<contents::ring_pet_content_have>& view() const { return view_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  bool is_touch_outside_enabled() const { return is_touch_outside_enabled_; }
  bool is_enable_equip() const { return is_enable_equip_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  bool refresh() override;
  void onShow() override;

 private:
  void set_touch_outside(bool in_enabled);
  void on_close();
  void on_equip();
  void on_ani_complete();

  std::shared_ptr<contents::ring_pet_content_have> view_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_equip_;
  std::shared_ptr<logic::ring_pet::info::ring_pet_info> item_;
  bool need_ani_ = false;
  bool is_enable_equip_ = false;
  bool is_touch_outside_enabled_ = false;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  platform::listener_handle ani_listener_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
