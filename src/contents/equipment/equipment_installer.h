#pragma once
// Wires the equipment feature into the layers below: installs its provider of `equipment_service`.
// service_installer::install() calls it at start-up.
namespace vesk::contents::equipment {

class equipment_installer {
 public:
  static void install_providers();
};

}  // namespace vesk::contents::equipment
