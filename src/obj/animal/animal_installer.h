#pragma once
// Wires the animals into the layers below: the save groups, the reset of saved data and
// the animal service. It joins the start-up list; calling it again changes nothing.
namespace vesk::obj::animal {

class animal_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::obj::animal
