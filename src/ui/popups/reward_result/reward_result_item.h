#pragma once
// One row of the reward result list: the display text of one received reward.
#include <memory>
#include <string>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::ui::popups::reward_result {

class reward_result_item : public gpu::list::list_item {
 public:
  static constexpr double WIDTH = 637;
  static constexpr double HEIGHT = 34;
  using list_item::list_item;

  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  // The entry is the row's text (std::string).
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  const std::string& str() const { return str_; }

 protected:
  void init() override;

 private:
  std::string str_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::ui::popups::reward_result
