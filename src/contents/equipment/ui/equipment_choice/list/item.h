#pragma once
// One cell of the choice grid: the base picture of an equipment record and its base name
// in the grade colour; a tap (not a drag) opens the choice card popup (kind 79) for the
// record. Made by the choice list; its row sprite is recycled as the grid scrolls.
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::equipment_choice::list {

// The entry of one cell.
struct item_info {
  int32_t equipment_index = -1;
};

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 150;
  static constexpr double HEIGHT = 130;
  // The window a tap on the picture opens.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_CARD_CHOICE;
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  int32_t equipment_index() const { return equipment_index_; }
  const std::shared_ptr<platform::button>& btn_pic() const { return btn_pic_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  // The tap on the picture.
  virtual bool click();
  bool clear() override;

 protected:
  void init() override;
  // Tells the choice window holding the grid the cell's record, then runs its cells' join,
  // which opens the card of it; false when no window holds the cell or it joined none.
  bool open_card();
  // The name of the holding window's join a tap on the picture runs, declared on it as the cell
  // is made.
  virtual const char* cell_join() const;

 private:
  int32_t equipment_index_ = -1;
  std::shared_ptr<platform::button> btn_pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  platform::owner_token alive_;
};

}  // namespace vesk::contents::equipment::ui::equipment_choice::list
