#pragma once
// Wires the styling package: its two tables, the owned-costume group, its reset and the
// heroine body's dress lookup (install), and the styling service (install_providers).

namespace vesk::contents::styling {

struct styling_installer {
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::styling
