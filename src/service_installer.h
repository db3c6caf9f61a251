#pragma once
// Runs the start-up list (logic/services/start_up.h) that every installer joins by
// itself: first every package's providers of the services below it, then every feature's
// windows, save groups, resets, enter-game steps and menus. Names no feature: a feature
// joins the list from its own installer. Called once at start-up by the document object;
// tests that run the shell call it too.
namespace vesk {

class service_installer {
 public:
  // Both phases, providers first.
  static void install();
  // The providers alone (a test that wires the services but no window).
  static void install_providers();
  // The features' own registrations: their popup windows, save groups, resets, enter-game
  // steps and menus, and the sides' utilities the battle registry answers; then traces an
  // error for every save-registry row that no feature bound. The test harness runs it
  // after each process reset.
  static void install_features();
};

}  // namespace vesk
