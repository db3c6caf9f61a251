#pragma once
// Tutorials 4 and 5, the first and the second pet draw. 4 runs in the lobby after the
// opening; 5 in a main-dungeon battle from stage 9, through the battle menu. Each gives
// one free draw (premium for 4, normal for 5) and records its id in its first step,
// before the player can act, so an interrupted run is never offered again and the draw
// stays with the player. The player then draws the pet from the pick shop's pet tab and
// puts it in the party (slot 0 for 4, slot 1 for 5) from pet management.
#include <cstdint>
#include <string>

#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

// The common script of the two draws. Before the gacha menu a kind may open the battle
// menu (find, show, loading); after the pick shop closes it points at one more control
// (the lobby's start button for 4, the battle menu's close button for 5).
class type_pet_take : public type_feature {
 protected:
  // What one draw sets: the free draw's pick type, the party slot the pet goes in, the
  // line of the start step (0: none, the start goes on by itself), whether the run opens
  // the battle menu first (with its line over the menu button), the request of the last
  // control and the line over the pet management's close button (0: none).
  struct draw {
    int32_t pick_type;
    int party_slot;
    std::uint32_t start_line;
    bool through_menu;
    std::uint32_t menu_line;
    int last_request;
    std::uint32_t pet_manage_close_line;
  };
  type_pet_take(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name, draw in_draw);
};

class type_pet_take_1 : public type_pet_take {
 public:
  explicit type_pet_take_1(ui::tutorial* in_tutorial);
};

class type_pet_take_2 : public type_pet_take {
 public:
  explicit type_pet_take_2(ui::tutorial* in_tutorial);
};

// Tutorial 14, shown over a draw result when the drawn pet was owned already: one line
// on what the duplicate became. It leaves the shown popups open.
class type_pet_card : public type_feature {
 public:
  explicit type_pet_card(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
