#pragma once
// Walks the battle HUDs through the whole game, as the lobby-menu walk walks the lobby's menus:
// every battle stage kind of the stage kinds' registry (a group other than none) is entered, and
// on its bar every button the bar's kind created (hud_btm_abstract::buttons, which each button
// joins from its creator) is looked for and tapped there, and on the window it opens every button
// that window joined (the pause window's grid). The kinds and the buttons come from
// the registry and the bars as built, so a kind or a button a program adds is walked with no
// edit of the walk or of its tests. The walk answers its faults, one line each, starting with
// the kind's name; an empty answer is a walk with nothing wrong.
#include <string>
#include <vector>

namespace vesk::test {

class whole_game;

// What a returning player's save needs for every bar's button to do what it is for, beyond
// prepare_dungeon_entries (the dungeons open): every tutorial and story scene of the game's
// progression seen, so that none masks the bar (and the automatic level-up can be on, which it
// can once the level-up tutorial is seen), and gold for a level-up of the whole party. Run it once the saves
// are loaded, before the lobby (whole_game::to_lobby's in_prepare).
void prepare_battle_huds();

// Every battle stage kind with a game type is entered from the idle lobby: by a tap on its card
// where the dungeon selection holds one (enter_dungeon), else through its game type as the
// lobby's own entries do (the next stage after the game type is set). An arena kind (the PvP
// group) is entered as a player starts a match, where the game has a server session (the tests'
// loopback server gives a rival, a mirror of the player's last upload): the save button's upload,
// the lobby's arena menu, and on the PvP window the enter button of the tab that leads to the
// kind's stage; without a session it is one of out_not_entered. On its bar, once shown, every
// button it joined stands on the screen where a finger reaches it and on no other button, and a
// tap on each does what it is for: it opens the window it names (a registered kind; a fault
// names the windows that showed instead) and no window beside it that holds the pause but those
// it brings as it shows alone in that battle ("<kind>: a tap on its <button> button opens <other>
// as well as <window>"; a fight's toasts and notices, which hold none, come on their own), or it changes the state it
// names (its reading differs after the tap) or, where the stage keeps that state, a notice says so. Between two kinds
// the walk leaves the stage for the idle lobby. out_walked receives the kinds walked, by name; out_not_entered the
// kinds without a game type, which nothing enters, and the arena's without a server session.
// The window a bar's button opens is walked there too, as the window walk walks a window's buttons:
// every opener it joined (the pause window's grid of the lobby's menus), in the first battle that
// shows the opener's button, opened afresh by the bar's button for each tap, shows the window it
// names within 3 s and no other beside it but that window's companions ("<kind>: POPUP_PAUSE: a tap
// on its menu_hero button does not open POPUP_HERO_MANAGE"). A tap that opens nothing where the
// join's own check refuses it (the dungeon menu on a side dungeon) is tried in the next battle; one
// refused in every battle, or, in a window that shows only over a battle (the window walk walks
// the others from the lobby), whose button shows in none, fails by the window's and the button's
// names, and so does a name a button of the window declares that the window did not join ("<kind>:
// POPUP_PAUSE: its menu_hero button needs a join the window does not have"). out_joins_walked
// receives the openers walked, as "<window>: <name>".
std::vector<std::string> walk_battle_huds(whole_game& io_game, std::vector<std::string>* out_walked = nullptr,
                                          std::vector<std::string>* out_not_entered = nullptr,
                                          std::vector<std::string>* out_joins_walked = nullptr);

// The expeditions' tick (the background play's step its 60 s timer runs) with a boss drained to 0 hp
// and a day's pay due, as it finds a player in the main battle, over its pause window and over the
// lobby's shop: a window that stands over the place of the clear stays, and neither the clear nor
// the pay shows while it does ("<place>: the expeditions' tick closes POPUP_SHOP, which the player
// has open"); the back key closes it, the window on screen; then the clear comes, then the pay, each
// once, where a finger reaches it and on the back key ("...: the back key closes <other>, not the
// <kind> on screen"); a window beneath the clear's place stays. The faults, one line each.
std::vector<std::string> walk_expedition_ticks(whole_game& io_game);

}  // namespace vesk::test
