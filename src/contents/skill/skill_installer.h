#pragma once
// Wires the skills into the layers below: the save groups and the reset of saved data. service_installer::install()
// calls it at start-up; calling it again changes nothing.
namespace vesk::contents::skill {

class skill_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::skill
