#pragma once
// One mission line row: the line's picture labelled with the current goal, its name, goal
// and reward, and either the progress label or the receive button. Made by the mission
// list.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::mission::logic::mission::data {
class mission_base_data;
}
namespace vesk::contents::mission::ui::mission_pic {
class mission_pic_abstract;
}

namespace vesk::contents::mission::ui::mission_home::mission::list {

namespace obj {
class progress;
}

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 673;
  static constexpr double HEIGHT = 115;

  using list_item::list_item;
  // Takes a line record; anything else is refused.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  void on_receive();

  const std::shared_ptr<logic::mission::data::mission_base_data>& data() const { return data_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_receive() const { return btn_receive_; }
  const std::shared_ptr<obj::progress>& progress() const { return progress_; }
  const std::shared_ptr<mission_pic::mission_pic_abstract>& pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::mission::data::mission_base_data> data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<mission_pic::mission_pic_abstract> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<obj::progress> progress_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_receive_;
};

}  // namespace vesk::contents::mission::ui::mission_home::mission::list
