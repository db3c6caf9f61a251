#pragma once
// An inventory list of the equipment feature that another feature's screen hosts (the
// pet card's ring and ring-pet pages): the owned items with their capacity line, the
// bulk sale and bulk disassembly buttons and a sort control. A tap on an item sends its
// manager's "touch". Made by the equipment api with the host's atlas; the host owns it.
#include <cstdint>

#include "platform/display/display_object_container.h"

namespace vesk::contents::equipment::api {

class inventory_panel : public platform::display_object_container {
 public:
  // Builds the list and the sort control; the host calls it once it is laid out.
  virtual bool init_etc() = 0;
  // Rebuilds the list in the sort control's order and redraws the capacity line.
  virtual bool refresh() = 0;
  // The pet and dungeon of the card that hosts the list; false before init_etc.
  virtual bool set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) = 0;
  virtual bool unselect_item() = 0;
  // Re-measures the list's scroll area (after the host moved).
  virtual void reset_list_rect() = 0;
  // Visible with the list's events on, or hidden with them off.
  virtual void show() = 0;
  virtual void hide() = 0;
};

}  // namespace vesk::contents::equipment::api
