#pragma once
// Wires the equipment feature into the layers below: its provider of
// `equipment_service`, its save groups, its reset of saved data, its table loaders in
// the boot order and what the unit slot holders read of the inventory.
// both join the start-up list; calling them again changes nothing.
namespace vesk::contents::equipment {

class equipment_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::equipment
