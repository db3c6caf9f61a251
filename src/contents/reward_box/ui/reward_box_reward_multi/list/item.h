#pragma once
// One text row of the multi-result list: a reward's text, in its equipment grade's colour
// for an equipment piece.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<489, 34> {
 public:
  using sized_list_item::sized_list_item;
  ~item() override;

  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<::vesk::obj::reward::logic::reward_data> data_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::reward_box::ui::reward_box_reward_multi::list
