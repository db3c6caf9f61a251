#pragma once
// A card of the expeditions list: the expedition's name, its entry level or its state
// (running, with the reserved gold), the button that starts it (with a party) or, while
// it runs, leaves to watch it, and a second button that withdraws the reserved gold or
// stops the running expedition; the expedition's party shows on the card with the button
// that opens the dungeon pet-party screen (refused while the expedition runs).
// Made by the expeditions list.
#include <cstdint>
#include <memory>

#include "contents/dungeon/ui/dungeon_select/obj/party_card/party_card.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list {

class item : public obj::party_card::party_card<item, 525> {
 public:
  static constexpr int TYPE_CURSED_DOOR = 0;
  static constexpr int TYPE_SLIME_CAVE = 1;
  static constexpr int TYPE_SLIME_GOLE_ROOM = 2;
  static constexpr int TYPE_GOLEM_ROOM = 3;
  // The name the dungeon window joins the cards' party buttons by.
  static constexpr const char* PARTY_JOIN = "expedition_party";

  // The expedition dungeon (stage id) of a card type; -1 for another type.
  static int32_t dungeon_of(int in_type);

  using party_card::party_card;
  bool refresh() override;
  bool clear() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_action() const { return btn_action_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_sub() const { return btn_sub_; }
  void on_action();
  void on_sub();

 protected:
  void init() override;

 private:
  std::shared_ptr<platform::text_field> txt_state_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_action_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_sub_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition::list
