#pragma once
// The story scenes that list their steps in code (the story step base,
// type_scripted_scene): the login's flashback, the lobby's opening, the dragon's scenes
// and the trial room's. A scene is made for its tutorial id and plays that id's script,
// which lists the steps and sets the closing work; each script is in its scene's own
// source (type_intro.cpp, ...). The tutorial installer registers every id of ids().
#include <vector>

#include "tutorial/logic/type/story/type_scripted_scene.h"

namespace vesk::tutorial::logic::type::story {

class story_scene final : public type_scripted_scene {
 public:
  // The scene of in_id, one of ids().
  story_scene(int in_id, ui::tutorial* in_tutorial);
  // The tutorial ids that have a script here.
  static std::vector<int> ids();

 private:
  using script_fn = void (story_scene::*)();
  struct script {
    int id;
    const char* name;
    script_fn play;
  };
  static const std::vector<script>& scripts();
  static const script& script_of(int in_id);

  // The remembered opening (tutorial 51): a flashback played once from the login, before
  // the player first reaches the world. Over a black screen a notice; then, on the
  // story-talk stage, pet 50 (Aaron) and Zuzur talk, Aaron looses two volleys and walks
  // off, the curtain falls, a closing notice shows and the game goes to the world.
  void intro_remembrance();
  // The opening (tutorial 1), the player's first look at the lobby: the party walks in,
  // Zevi shows, the ground shakes, the cast talks, a pet throws a volley of fireballs, the
  // party is sent into the dragon dungeon for a battle it cannot win, comes back fallen,
  // is revived by a newly arriving pet (13), talks again and falls back into formation.
  // The steps drive the world stage and the battle through the tutorial requests.
  void intro();
  // The dragon-clear scene (tutorial 9), in the lobby on the return from the first cleared
  // dragon hunt: the party is startled, two pets talk, and a notice tells that the crystal
  // has been summoned; the lobby stays without its interface, the crystal the way on.
  void dragon_clear();
  // The dragon-stone scene (tutorial 28), in the lobby on the first return after the main
  // dungeon's best stage has passed 1000: the party walks in, the heroine talks with Zevi,
  // the interface comes back and the scene points at the dragon menu, whose tap opens the
  // dragon-stone popup and ends the scene.
  void dragon_stone();
  // The move into the trial room (tutorial 31), in the lobby after the first clear of the
  // dragon dungeon: behind a white curtain the lobby becomes the trial room, the party, Zevi
  // and the onlooker talk, and the scene points at the start button, which leads into the
  // main dungeon beyond stage 1000. While it runs the battles count it as a battle tutorial.
  void trial_intro();
  // The trial scene (tutorial 52), in the lobby once the trial is open: the party walks in,
  // the ground shakes, the heroine and two party pets talk, the interface comes back and the
  // scene points at the trial menu, whose press opens the trial window and ends the scene.
  void trial();
  // The scene after the first clear of the trial dungeon (tutorial 53), in the lobby's trial
  // room: the onlooker leaves, the dragon crystal is shown and the party talks; the crystal
  // then offers the infinity dungeon.
  void trial_clear();

  // The lobby scenes that lead to a menu (the dragon stone, the trial) open alike, the
  // first four steps: the scene's set is dressed (its init and appear cues) and the party
  // walks in; the lobby moves the scene on from its held-back show.
  void menu_opening();
  // ... and close alike, the last three steps: the interface comes back, the menu is found
  // (in_find_menu) and pointed at; its use opens the feature and moves the scene on.
  void lead_to_menu(int in_find_menu);
};

}  // namespace vesk::tutorial::logic::type::story
