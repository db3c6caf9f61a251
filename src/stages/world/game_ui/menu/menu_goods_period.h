#pragma once
// The period goods counter of the lobby's icon row and of the battle HUD: the day of the
// 30-day period goods ("{day}/30"), hidden while none runs. Its tap opens the period
// goods reward popup (90) for that day.
#include <memory>

#include "stages/world/game_ui/menu/menu_counter_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_goods_period : public menu_counter_abstract {
 public:
  static constexpr const char* TEXTURE = "event/slot_goods_period";
  static std::shared_ptr<menu_goods_period> create();
  bool refresh() override;

 protected:
  menu_goods_period();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  platform::event_dispatcher& source() override;
  void on_source_event() override;
};

}  // namespace vesk::stages::world::game_ui::menu
