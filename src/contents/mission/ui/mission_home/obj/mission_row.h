#pragma once
// What the daily mission rows and the mission line rows share: the row background and
// line, the name, goal and reward texts, and at the right the progress label or, in its
// place, the receive button. Each row gives its picture, its texts and its receiving.
// Made by its list.
#include <memory>
#include <string>

#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::mission::ui::mission_home::mission::list::obj {
class progress;
}

namespace vesk::contents::mission::ui::mission_home::obj {

class mission_row : public ::vesk::ui::gpu::list::sized_list_item<673, 115> {
 public:
  using sized_list_item::sized_list_item;
  bool clear() override;
  virtual void on_receive() = 0;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_receive() const { return btn_receive_; }
  const std::shared_ptr<mission::list::obj::progress>& progress() const { return progress_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_reward() const { return txt_reward_; }

 protected:
  void init() override;
  // A picture made with the row, under the texts.
  virtual void init_pic() {}
  // The reward line: "- reward : <the reward in gold>".
  void set_reward(const std::string& in_reward);

  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_reward_;
  std::shared_ptr<mission::list::obj::progress> progress_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_receive_;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  // The receive button's tap reaches the row only while the row lives.
  platform::owner_token alive_;
};

}  // namespace vesk::contents::mission::ui::mission_home::obj
