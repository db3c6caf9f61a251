#pragma once
// Wires the pets into the layers below: the save groups and the reset of saved data. It joins the start-up list;
// calling it again changes nothing.
namespace vesk::obj::pet {

class pet_installer {
 public:
  static void install();
  // Installs the feature's providers of the services below it (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::obj::pet
