#pragma once
// One cell of the album catalogue: an equipment record's picture, dimmed while the
// album lacks it, with the album entry's level. A tap on a held kind tells the album its
// entry and runs the album's join, which opens its album item popup (kind 122). Made by
// the catalogue list; its row sprite is recycled.
#include <cstdint>
#include <memory>

#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::album::inventory::list {

struct item_info {
  int32_t equipment_index = -1;
};

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 70;
  static constexpr double HEIGHT = 70;
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  int32_t equipment_index() const { return equipment_index_; }
  // The album index of the entry of this kind; -1 when the album holds none.
  int32_t inventory_index() const;
  const std::shared_ptr<platform::button>& btn_pic() const { return btn_pic_; }
  const std::shared_ptr<platform::text_field>& txt_lv() const { return txt_lv_; }
  int refresh_count() const { return refresh_count_; }
  bool click();
  bool clear() override;

 protected:
  void init() override;

 private:
  int32_t equipment_index_ = -1;
  int refresh_count_ = 0;
  std::shared_ptr<platform::button> btn_pic_;
  std::shared_ptr<platform::text_field> txt_lv_;
  platform::owner_token alive_;
};

}  // namespace vesk::contents::equipment::ui::album::inventory::list
