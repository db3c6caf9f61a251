#pragma once
// The name line the item screens show for an owned item: its name with its
// reinforcement level (none at level 0) as html text in the colour of its grade.
#include <string>

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui {

// "" for an item without its item record.
std::string name_line(const logic::info::equipment_info& in_item);

}  // namespace vesk::contents::equipment::ui
