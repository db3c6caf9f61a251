#pragma once
// Wires the tutorials into the layers below: the reset of saved data ends the running
// tutorial and forgets the finished ones. service_installer::install() calls it at
// start-up; calling it again changes nothing.
namespace vesk::tutorial {

class tutorial_installer {
 public:
  static void install();
};

}  // namespace vesk::tutorial
