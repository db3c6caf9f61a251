#pragma once
// One mission line row: the line's picture labelled with the current goal, its name, goal
// and reward, and either the progress label or the receive button. Made by the mission
// list.
#include <memory>

#include "contents/mission/ui/mission_home/obj/mission_row.h"

namespace vesk::contents::mission::logic::mission::data {
class mission_base_data;
}
namespace vesk::contents::mission::ui::mission_pic {
class mission_pic_abstract;
}

namespace vesk::contents::mission::ui::mission_home::mission::list {

class item : public ::vesk::contents::mission::ui::mission_home::obj::mission_row {
 public:
  using mission_row::mission_row;
  // Takes a line record; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  void on_receive() override;

  const std::shared_ptr<logic::mission::data::mission_base_data>& data() const { return data_; }
  const std::shared_ptr<mission_pic::mission_pic_abstract>& pic() const { return pic_; }

 private:
  std::shared_ptr<logic::mission::data::mission_base_data> data_;
  std::shared_ptr<mission_pic::mission_pic_abstract> pic_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission::list
