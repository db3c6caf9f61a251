#pragma once
// The compose popup (kind 114), opened with the target type as a number: the target's
// picture and owned count, the three sources that compose into it, and the four owned
// counts, whose tap changes the target. Redrawn on opening, on a change of target and
// on the ingredient manager's "refresh".
#include <any>
#include <cstdint>
#include <memory>

#include "contents/ingredient/ui/ingredient_popup.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::ingredient::ui::ingredient_compose {

class slot_group;
class source_group;

class ingredient_compose : public ingredient_popup {
 public:
  static constexpr double WIDTH = 620;
  static constexpr double HEIGHT = 600;
  static constexpr double TARGET_PIC = 66;

  ingredient_compose(int in_type, bool in_is_auto_remove);
  ~ingredient_compose() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t target() const { return target_; }
  bool set_target(int32_t in_target);
  const std::shared_ptr<platform::text_field>& txt_target() const { return txt_target_; }
  const std::shared_ptr<slot_group>& slots() const { return slots_; }
  const std::shared_ptr<source_group>& sources() const { return sources_; }

 protected:
  void init_contents() override;
  bool refresh() override;

 private:
  int32_t target_ = -1;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_target_;
  std::shared_ptr<platform::text_field> txt_target_;
  std::shared_ptr<slot_group> slots_;
  std::shared_ptr<source_group> sources_;
  platform::listener_handle change_target_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
