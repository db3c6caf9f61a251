#pragma once
// Base of the two icon-row counters (period goods, rebirth buff): a number over the
// upper part of the face in place of a caption, no badge, visible exactly while the
// number is positive. Their hide only makes them invisible: the listener stays, so the
// counter comes back when its value does. The row holding them lays itself out again on
// "icon_pos_refresh", which a counter sends one frame after it re-evaluated.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_counter_abstract : public menu_abstract {
 public:
  static constexpr double ONE_FRAME_MS = 1000.0 / 60.0;

  void hide() override;
  void dispose() override;
  const std::string& counter_text() const;

 protected:
  menu_counter_abstract(unsigned in_type, std::string in_event_name);
  // The counter field; the caption text is not used.
  void init_text(uint32_t in_text_key) override;
  void set_counter(const std::string& in_text);
  bool add_event() override;
  bool remove_event() override;
  // The sender of the event the counter follows.
  virtual platform::event_dispatcher& source() = 0;
  // The evaluation run on that event.
  virtual void on_source_event() = 0;
  static void dispatch_icon_pos_refresh();

 private:
  std::string event_name_;
  platform::listener_handle listener_;
};

}  // namespace vesk::stages::world::game_ui::menu
