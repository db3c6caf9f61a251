#pragma once
// Tab 1 of the hero card: reinforces the heroine once per press for rebirth points
// (free during the reinforcement tutorial, whose button request it answers while
// shown). Owned by the hero card.
#include <memory>

#include "contents/equipment/ui/hero/card/card_page.h"

namespace vesk::contents::equipment::ui::hero::card {

class reinforcement : public card_page {
 public:
  static constexpr int TYPE = 1;
  static constexpr int TUTORIAL_REINFORCEMENT = 50;
  static constexpr int STATE_FIND_REINFORCEMENT_BTN = 36;

  static std::shared_ptr<reinforcement> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  // False, with nothing changed, without the heroine's table row or saved record.
  bool refresh() override;
  void on_click() override;
  // A tutorial step's request (its state type).
  void on_tutorial_state(int in_state);

 protected:
  using card_page::card_page;
  bool add_event() override;
  bool remove_event() override;

 private:
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::hero::card
