#pragma once
// One slot of a dungeon's party overview: the slot frame and the picture of the pet
// stored for it (an empty slot for -1). Owned by party_list.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

class party_item : public platform::display_object_container {
 public:
  static std::shared_ptr<party_item> create(int32_t in_dungeon_index, double in_width, double in_height);
  bool reset();
  bool set_info(int32_t in_pet_index);
  int32_t pet_index() const { return pet_index_; }
  // Whether a picture stands in the slot (an empty seat without its art shows none).
  bool shows_pic() const { return img_pic_ != nullptr; }
  void dispose() override;

 protected:
  party_item(int32_t in_dungeon_index, double in_width, double in_height);

 private:
  void clear_pic();

  int32_t dungeon_index_;
  double width_;
  double height_;
  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pic_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
