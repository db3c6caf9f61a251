#pragma once
// The frame of the pet card popups (the card and the brief card): the pet shown and the
// show type whose list the arrows beside the card walk, the stat panel and the ring pet
// panel that open beside the card, and what the card's close, stat and ring pet buttons
// and the arrows run. While shown it refreshes on the pet's refresh and re-lays itself
// out with the screen. Each popup adds its own card and panels.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/pet/pet_card/util/util_show_type.h"
#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::common {
class page_arrow;
}
namespace vesk::contents::pet::contents {
class stat;
namespace card::obj {
class card_face;
}
}  // namespace vesk::contents::pet::contents

namespace vesk::contents::pet::pet_card::util {

class card_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double PANEL_GAP = 12;
  static constexpr double ARROW_ROOM = 70;
  // The left arrow's x beside the card, and the least room it keeps from the screen edge.
  static constexpr double LEFT_ARROW_X = -80;
  static constexpr double ARROW_MARGIN = 8;

  ~card_popup() override;

  // The pet at the arrow's position becomes the one shown.
  void on_arrow(int in_position);
  virtual void on_stat_click() = 0;
  virtual void on_ring_pet_overview_click() = 0;
  virtual void on_hide_request() = 0;
  void dispose() override;

  int32_t pet_index() const { return pet_index_; }
  int32_t show_type() const { return show_type_; }
  const util_show_type& show_list() const { return util_show_type_; }
  const std::shared_ptr<contents::stat>& stat_panel() const { return stat_; }
  // The ring pet panel of the pet; null until its button is first pressed.
  const std::shared_ptr<platform::display_object_container>& ring_pet_overview() const { return ring_pet_overview_; }
  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return page_arrow_; }
  double group_width() const { return group_width_; }

 protected:
  card_popup(int in_type, bool in_is_auto_remove);
  // Hears the card's buttons and puts the arrows (hidden) on both sides of a card that
  // wide, at that height.
  void init_card(contents::card::obj::card_face& io_card, double in_card_width, double in_mid_y);
  // Drops what the last show heard and hears the pet's refresh and the screen's re-layout.
  void listen_pet_refresh();
  virtual void on_refresh_pos() = 0;
  // What else an arrow's step changes.
  virtual void after_arrow() {}
  void refresh_arrows();
  // A group placed so far left that its left arrow would leave the screen (a side panel
  // widens it) moves right until the arrow is in sight.
  void keep_left_arrow_on_screen();
  // The x of a panel beside a card that wide: clear of the right arrow, so that the panel
  // never covers it.
  double side_panel_x(double in_card_width) const;
  // The first request hides the popup (true); later ones do nothing.
  bool hide_once();
  void stop_listening();

  int32_t pet_index_ = -1;
  int32_t show_type_ = -1;
  util_show_type util_show_type_;
  std::shared_ptr<contents::stat> stat_;
  std::shared_ptr<platform::display_object_container> ring_pet_overview_;
  std::shared_ptr<::vesk::ui::common::page_arrow> page_arrow_;
  std::vector<platform::listener_handle> child_listeners_;
  std::vector<platform::listener_handle> show_listeners_;
};

}  // namespace vesk::contents::pet::pet_card::util
