#pragma once
// Wires the ring pets: their tables, save groups and reset (install) and the ring pet
// service (install_providers).

namespace vesk::contents::equipment {

struct ring_pet_installer {
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::equipment
