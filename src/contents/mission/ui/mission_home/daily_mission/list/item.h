#pragma once
// One daily mission row: the daily picture, the name, goal and reward, and the progress
// label, the receive button or the received button (disabled, half opacity). Made by
// the daily list.
#include <memory>

#include "contents/mission/ui/mission_home/obj/mission_row.h"

namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::contents::mission::logic::daily_mission::data {
class daily_mission_data;
}

namespace vesk::contents::mission::ui::mission_home::daily_mission::list {

class item : public ::vesk::contents::mission::ui::mission_home::obj::mission_row {
 public:
  using mission_row::mission_row;
  // Takes a daily mission record; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  void on_receive() override;

  const std::shared_ptr<logic::daily_mission::data::daily_mission_data>& data() const { return data_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& pic() const { return pic_; }

 protected:
  void init() override;
  void init_pic() override;

 private:
  std::shared_ptr<logic::daily_mission::data::daily_mission_data> data_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
};

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission::list
