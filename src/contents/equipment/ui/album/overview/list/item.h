#pragma once
// One page row of the album overview: the page's slot group and, right of it, the
// page's reward ability, cyan while the page is complete and grey otherwise. Made by the
// overview list; its row sprite is recycled as the list scrolls.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::equipment::logic::equipment_album_data {
class equipment_album_data;
}

namespace vesk::contents::equipment::ui::album {
class equipment_album_slot_group;
}

namespace vesk::contents::equipment::ui::album::overview::list {

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 1126;
  static constexpr double HEIGHT = 60;
  static constexpr double TEXT_X = 590;
  static constexpr uint32_t COLOR_COMPLETE = 0x33FFFF;
  static constexpr uint32_t COLOR_INCOMPLETE = 0x999999;
  using list_item::list_item;
  // A shared_ptr to an album page; false for anything else.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  // Hands the entry's level and the page's required level to the slot group.
  bool refresh_slot_have(int32_t in_equipment_index, int32_t in_lv);
  // Recolours the reward text by the page's completion.
  void check_all_have();
  const std::shared_ptr<logic::equipment_album_data::equipment_album_data>& page() const { return page_; }
  const std::shared_ptr<equipment_album_slot_group>& slots() const { return slots_; }
  const std::shared_ptr<platform::text_field>& txt_ability() const { return txt_ability_; }
  bool clear() override;

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::equipment_album_data::equipment_album_data> page_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<equipment_album_slot_group> slots_;
  std::shared_ptr<platform::text_field> txt_ability_;
};

}  // namespace vesk::contents::equipment::ui::album::overview::list
