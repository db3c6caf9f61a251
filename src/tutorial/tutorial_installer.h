#pragma once
// Wires the tutorials into the layers below: binds the "tuto" save group, and the reset
// of saved data ends the running tutorial and forgets the finished ones. The kinds of
// the tutorials register with the kind factory here as they are built; an id without a
// kind never starts. Both join the start-up list (logic/services/start_up.h);
// calling it again changes nothing.
namespace vesk::tutorial {

class tutorial_installer {
 public:
  static void install();
  // The running tutorial as the layers below reach it (tutorial_service).
  static void install_providers();

 private:
  // The kinds of the built scenes, each under its id.
  static void add_kinds();
};

}  // namespace vesk::tutorial
