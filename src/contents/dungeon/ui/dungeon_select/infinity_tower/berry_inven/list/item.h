#pragma once
// One row of the berry box: the stat's icon and the stored value. Made by the berry list.
#include <memory>
#include <utility>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list {

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  using berry = std::pair<int, double>;
  static constexpr double WIDTH = 383;
  static constexpr double HEIGHT = 48;

  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  const berry& data() const { return data_; }

 protected:
  void init() override;

 private:
  berry data_{-1, 0};
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower::berry_inven::list
