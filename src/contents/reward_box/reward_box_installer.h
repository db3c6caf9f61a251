#pragma once
// Wires the reward boxes into the layers below: the reward box service, the two save
// groups, the reset of saved data and the login step that restarts the countdowns.
namespace vesk::contents::reward_box {

class reward_box_installer {
 public:
  static void install();
  // Installs the reward box service (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::reward_box
