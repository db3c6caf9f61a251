#pragma once
// The sort control's direction toggle: an arrow drawn as is for descending (1) and
// flipped upside down for ascending (0). A tap switches the direction and sends
// "refresh" with the new direction (an int). Owned by its control.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common::align_btn {

class btn_sort : public platform::display_object_container {
 public:
  // The size of a stand-in face (the art's).
  static constexpr int STAND_IN_W = 36;
  static constexpr int STAND_IN_H = 58;
  static constexpr const char* EVENT_REFRESH = "refresh";

  static std::shared_ptr<btn_sort> create(const std::shared_ptr<platform::texture>& in_texture);
  // Sets the direction and turns the arrow to match; no event.
  void set_type(int in_type);
  int type() const { return type_; }
  // What a tap does.
  void toggle();
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  btn_sort() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_texture);
  std::shared_ptr<platform::button> btn_;
  int type_ = -1;
};

}  // namespace vesk::ui::common::align_btn
