#pragma once
// Wires the skills into the layers below: the save groups and the reset of saved data. It joins the start-up list;
// calling it again changes nothing.
namespace vesk::contents::skill {

class skill_installer {
 public:
  static void install();
  // The skill rules and records units call (skill_service).
  static void install_providers();
};

}  // namespace vesk::contents::skill
