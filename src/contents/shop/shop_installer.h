#pragma once
// Wires the shop into the layers below it: the shop service of the registry and the reset
// of its records with the saved data (the shop service also sends the purchased-goods
// request of the login's basic-info batch). It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::shop {

class shop_installer {
 public:
  // Both, providers first (a test that wires the shop alone).
  static void install();
  // The shop service (the start-up list's providers).
  static void install_providers();
  // The reset of its records with the saved data, and the reading of the held refunds that
  // comes before their list's reset (the start-up list's features).
  static void install_resets();
};

}  // namespace vesk::contents::shop
