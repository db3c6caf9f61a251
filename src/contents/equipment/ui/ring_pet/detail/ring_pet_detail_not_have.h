#pragma once
// The panel beside a pet's card that shows the unique ring pet belonging to that pet, as
// an unowned card without the count explanations, with a close button only. Owned by
// the pet card; built once with the card's atlas, then shown, hidden and refilled.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::contents::equipment::ui::ring_pet::contents {
class ring_pet_content_not_have;
}

namespace vesk::contents::equipment::ui::ring_pet::detail {

class ring_pet_detail_not_have : public platform::display_object_container {
 public:
  static std::shared_ptr<ring_pet_detail_not_have> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The first ring pet kind bound to the pet; false for a negative index or a pet
  // without a unique ring pet (its owners then hide the panel).
  bool set_info(int32_t in_pet_index);
  void show();
  void hide();

  int32_t ring_pet_index() const { return ring_pet_index_; }
  const std::shared_ptr<contents::ring_pet_content_not_have>& content() const { return content_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

  void dispose() override;

 protected:
  ring_pet_detail_not_have() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<contents::ring_pet_content_not_have> content_;
  std::shared_ptr<platform::button> btn_close_;
  int32_t ring_pet_index_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::detail
