#pragma once
// Wires the shop into the layers below it: the shop service of the registry, the shop
// popup (kind 5), the reset
// of its records with the saved data (the shop service also sends the purchased-goods
// request of the login's basic-info batch). It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::shop {

class shop_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::shop
