#pragma once
// Wires the monster card into the layers below it: its popup kind. It joins the start-up list with the other features;
// calling it again changes nothing.
namespace vesk::contents::monster {

class monster_card_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::monster
