#pragma once
// Wires the pet decks into the layers below them: the decks' save group and its reset of
// saved data (install) and the pet deck service (install_providers). Both join the start-up
// list; calling them again changes nothing.
namespace vesk::contents::pet_deck {

class pet_deck_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::pet_deck
