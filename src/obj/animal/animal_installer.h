#pragma once
// Wires the animals into the layers below: the save groups and the reset of saved data. It joins the start-up list;
// calling it again changes nothing.
namespace vesk::obj::animal {

class animal_installer {
 public:
  static void install();
};

}  // namespace vesk::obj::animal
