#pragma once
// A card of the expeditions list: the expedition's name, its entry level or its state
// (running, with the reserved gold), the button that starts it (with a party) or, while
// it runs, leaves to watch it, and a second button that withdraws the reserved gold or
// stops the running expedition; the expedition's party shows on the card with the button
// that opens the dungeon pet-party screen (refused while the expedition runs).
// Made by the expeditions list.
#include <cstdint>
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {
class party_overview;
}

namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<278, 525>, public std::enable_shared_from_this<item> {
 public:
  static constexpr int TYPE_CURSED_DOOR = 0;
  static constexpr int TYPE_SLIME_CAVE = 1;
  static constexpr int TYPE_SLIME_GOLE_ROOM = 2;
  static constexpr int TYPE_GOLEM_ROOM = 3;

  // The expedition dungeon (stage id) of a card type; -1 for another type.
  static int32_t dungeon_of(int in_type);

  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;

  int type() const { return type_; }
  int32_t dungeon_index() const { return dungeon_of(type_); }
  int refresh_count() const { return refresh_count_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_action() const { return btn_action_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_sub() const { return btn_sub_; }
  const std::shared_ptr<obj::party_overview::party_overview>& party() const { return party_; }
  void on_action();
  void on_sub();

 protected:
  void init() override;

 private:
  // Makes the party overview of the card's expedition (again when the card changed).
  void refresh_party();

  int type_ = -1;
  int refresh_count_ = 0;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_state_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_action_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_sub_;
  std::shared_ptr<obj::party_overview::party_overview> party_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list
