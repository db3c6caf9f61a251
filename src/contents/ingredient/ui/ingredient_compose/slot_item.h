#pragma once
// One owned-count slot of the compose popup: the frame "slot_black", the type's picture
// and the owned count; a tap that ends on it sends "click". Owned by its slot_group.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::ingredient::ui::ingredient_compose {

class slot_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double SIZE = 56;
  static std::shared_ptr<slot_item> create(int32_t in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  ~slot_item() override;

  bool refresh();
  int32_t type() const { return type_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  explicit slot_item(int32_t in_type) : type_(in_type) {}
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  int32_t type_;
  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::text_field> txt_count_;
  platform::listener_handle touch_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
