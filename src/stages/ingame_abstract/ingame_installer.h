#pragma once
// Wires the battle stage base's own daily allowance: the star-stone adverts of the
// battle's touch rewards start again on every new day. It joins the start-up list;
// calling it again changes nothing.
namespace vesk::stages::ingame_abstract {

class ingame_installer {
 public:
  static void install();
};

}  // namespace vesk::stages::ingame_abstract
