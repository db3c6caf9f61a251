#pragma once
// One pet of the album's grid: a frame with the pet's name. Made by the pet album list;
// its row sprite is recycled as the grid scrolls.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::album::ui::pet::list {

// The entry of one grid cell.
struct item_info {
  int pet_index = -1;
};

class item : public ::vesk::ui::gpu::list::sized_list_item<86, 86> {
 public:
  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  int pet_index() const { return pet_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  bool clear() override;

 protected:
  void init() override;

 private:
  int pet_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_name_;
};

}  // namespace vesk::contents::album::ui::pet::list
