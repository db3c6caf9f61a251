#pragma once
// Wires the animal home into the layers below it: its popup kinds (the home and the buff choice). It joins the start-up
// list with the other features; calling it again changes nothing.
namespace vesk::contents::animal {

class animal_home_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::animal
