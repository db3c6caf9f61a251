#pragma once
// Installs the battle notes as the provider of the game note service
// (the start-up list's providers); installing again replaces the provider.
namespace vesk::contents::game_note {

class game_note_installer {
 public:
  static void install_providers();
};

}  // namespace vesk::contents::game_note
