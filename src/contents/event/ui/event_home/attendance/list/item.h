#pragma once
// One day of the attendance grid: the day, its reward and a mark on the days already
// taken (before today, or today once received). Made by the attendance grid.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::event::logic::attendance {
class attendance_data;
}

namespace vesk::contents::event::ui::event_home::attendance::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<123, 190> {
 public:
  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  const std::shared_ptr<logic::attendance::attendance_data>& data() const { return data_; }
  bool is_taken() const;
  // The cell of the server's day number.
  bool is_today() const;
  const std::shared_ptr<platform::text_field>& txt_day() const { return txt_day_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::attendance::attendance_data> data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_pic_;
  std::shared_ptr<platform::image> img_check_;
  std::shared_ptr<platform::text_field> txt_day_;
  std::shared_ptr<platform::text_field> txt_reward_;
};

}  // namespace vesk::contents::event::ui::event_home::attendance::list
