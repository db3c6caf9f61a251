#pragma once
// Tab 0 of the hero card: buys the heroine one level with gold. Keeps no state: its
// subject is always the heroine. Owned by the hero card.
#include <memory>

#include "contents/equipment/ui/hero/card/card_page.h"

namespace vesk::contents::equipment::ui::hero::card {

class levelup : public card_page {
 public:
  static constexpr int TYPE = 0;

  static std::shared_ptr<levelup> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  // False, with nothing changed, without the heroine's table row or saved record.
  bool refresh() override;
  void on_click() override;

 protected:
  using card_page::card_page;
};

}  // namespace vesk::contents::equipment::ui::hero::card
