#pragma once
// Installs the services the shell itself provides (the shown stage, the loading circle and
// curtain, the tutorial, the skill targets and field objects, the shop's goods prices, the
// popup layer), the unit kinds' services through obj_service_installer, and each
// feature's own providers through its installer's install_providers().
// Called once at start-up by the document object; tests that run the shell call it too.
namespace vesk {

class service_installer {
 public:
  static void install();
  // The features' own registrations: their popup windows, save groups, resets and
  // menus, and the sides' utilities the battle registry answers. Installs no service;
  // the test harness runs it after each process reset.
  static void install_features();
  // The crafting resources' service (soul stones, berries, artifacts); part of install().
  static void install_crafting_provider();
};

}  // namespace vesk
