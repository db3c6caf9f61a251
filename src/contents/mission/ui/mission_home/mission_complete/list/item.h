#pragma once
// One received mission level on the completed grid: the line's picture labelled with
// that level's goal (100 x 100). Made by the completed grid.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::contents::mission::logic::mission::data {
class mission_data;
}
namespace vesk::contents::mission::ui::mission_pic {
class mission_pic_abstract;
}

namespace vesk::contents::mission::ui::mission_home::mission_complete::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<100, 100> {
 public:
  using sized_list_item::sized_list_item;
  // Takes a level record; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;

  const std::shared_ptr<logic::mission::data::mission_data>& data() const { return data_; }
  const std::shared_ptr<mission_pic::mission_pic_abstract>& pic() const { return pic_; }

 private:
  std::shared_ptr<logic::mission::data::mission_data> data_;
  std::shared_ptr<mission_pic::mission_pic_abstract> pic_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::list
