#pragma once
// Wires the story list into the layers below it: its save group, its part of the reset
// of all saved state and its story service. It joins the start-up list; calling it
// again changes nothing.
namespace vesk::contents::story {

class story_installer {
 public:
  static void install();
  // Installs the story service (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::story
