#pragma once
// One pet of the sniper ring grid: its picture and name, the name cyan while the cell is
// the selected one. A tap (not a drag) asks the list to select it. Made by the pet list;
// its row sprite is recycled as the grid scrolls.
#include <cstdint>
#include <memory>

#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

struct item_info {
  int32_t pet_index = -1;
};

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 96;
  static constexpr double HEIGHT = 112;
  static constexpr uint32_t COLOR_SELECTED = 0x00FFFF;
  static constexpr uint32_t COLOR_NORMAL = 0xB1A280;
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  int32_t pet_index() const { return pet_index_; }
  bool is_selected() const { return is_selected_; }
  void set_selected(bool in_v);
  const std::shared_ptr<platform::button>& btn_pic() const { return btn_pic_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  bool click();
  bool clear() override;

 protected:
  void init() override;

 private:
  int32_t pet_index_ = -1;
  bool is_selected_ = false;
  std::shared_ptr<platform::button> btn_pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  platform::owner_token alive_;
};

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
