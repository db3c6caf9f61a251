#pragma once
// The compose popup's row of the four owned counts (D, C, B, A, 60 px apart); a tapped
// slot becomes "change_target" with its type.
#include <array>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::ingredient::ui::ingredient_compose {

class slot_item;

class slot_group : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CHANGE_TARGET = "change_target";
  static constexpr double STEP = 60;
  static std::shared_ptr<slot_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~slot_group() override;

  bool refresh();
  const std::shared_ptr<slot_item>& get_slot(int in_type) const { return slots_.at(static_cast<std::size_t>(in_type)); }
  void dispose() override;

 protected:
  slot_group() = default;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  std::array<std::shared_ptr<slot_item>, 4> slots_;
  std::array<platform::listener_handle, 4> clicks_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
