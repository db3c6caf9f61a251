#pragma once
// A reward box drop (type 7): the opening box model in the box's grade. A touch on the
// model opens it and starts the pickup, which rises away and shows the take notice; the
// drop disappears when the opening ends.
#include "obj/reward/ui/item/reward_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::reward::ui::item {

namespace obj {
class deco_reward_box;
}

class reward_box : public reward_abstract {
 public:
  static constexpr double MODEL_X = -347;
  static constexpr double MODEL_Y = -23;
  static constexpr double MODEL_SCALE = 0.7;

  bool set_info(int32_t in_index, double in_value) override;
  bool show() override;
  bool hide() override;
  bool reset() override;
  void dispose() override;
  const std::shared_ptr<obj::deco_reward_box>& model() const { return model_; }

 protected:
  reward_box(int32_t in_type, int32_t in_index, double in_value) : reward_abstract(in_type, in_index, in_value) {}
  void init() override;
  void show_notice() override;

 private:
  void set_skin();
  void on_model_touch(const platform::common_event& in_event);

  std::shared_ptr<obj::deco_reward_box> model_;
  platform::listener_handle loaded_;
  platform::listener_handle touch_;
  platform::listener_handle hide_;
};

}  // namespace vesk::obj::reward::ui::item
