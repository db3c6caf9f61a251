#pragma once
// The rebirth buff counter of the lobby's icon row and of the battle HUD: the
// server-granted rebirth buff as a percentage, hidden while there is none. A holder's
// refresh asks the server again and then every 300 s until disposal; the battle HUD
// never refreshes it, so there it only follows "refresh_buff".
#include <memory>
#include <string>

#include "logic/util/timeout_obj.h"
#include "stages/world/game_ui/menu/menu_counter_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_rebirth_buff : public menu_counter_abstract {
 public:
  static constexpr double POLL_MS = 300000;
  static std::shared_ptr<menu_rebirth_buff> create(const std::shared_ptr<platform::texture>& in_texture);
  // The server poll: the ratio goes to 0 at once and the answer sets it; the next poll
  // is scheduled 300 s later, replacing a pending one. True.
  bool refresh() override;
  void dispose() override;
  bool is_poll_pending() const { return poll_.is_playing(); }
  // The ratio as the counter writes it: 0.3 -> "30%", 0.125 -> "12.5%".
  static std::string str_percent(double in_ratio);

 protected:
  menu_rebirth_buff();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  platform::event_dispatcher& source() override;
  void on_source_event() override;

 private:
  logic::util::timeout_obj poll_;
};

}  // namespace vesk::stages::world::game_ui::menu
