#pragma once
// The slot of a free place in the party: the background and the "empty" picture of the
// pet atlas; it never rises, never greys and ignores touches.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_item_empty : public character_info_item_abstract {
 public:
  static std::shared_ptr<character_info_item_empty> create(std::weak_ptr<character_info_abstract> in_owner);

  // Always applies false.
  void set_enabled(bool in_enabled) override;

 protected:
  explicit character_info_item_empty(std::weak_ptr<character_info_abstract> in_owner);
  void init() override;
  bool set_info() override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
