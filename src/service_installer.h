#pragma once
// Installs the services the shell and its packages provide to the packages below them
// (the shown stage, the loading circle and curtain, the tutorial, the time-away reward
// and its server calls, the equipment pictures, the dungeon records, the rewards, the
// heroine and pets, the skill targets, the shop's goods prices, the popup layer and,
// through obj_service_installer, the unit kinds' services) into the service registry.
// Called once at start-up by the document object; tests that run the shell call it too.
namespace vesk {

class service_installer {
 public:
  static void install();
  // The features' own registrations: their popup windows, save groups, resets and
  // menus, and the sides' utilities the battle registry answers. Installs no service;
  // the test harness runs it after each process reset.
  static void install_features();
};

}  // namespace vesk
