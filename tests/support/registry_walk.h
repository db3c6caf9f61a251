#pragma once
// Walks over the kinds' registries through the whole game, as a player meets them: every kind
// a registry holds is looked for on the screen that should offer it and tapped there. The kinds
// come from the registries, so a kind a program adds is walked with no edit of the walk or of
// its tests. Each walk answers its faults, one line each, starting with the kind's name; an
// empty answer is a walk with nothing wrong.
#include <set>
#include <string>
#include <vector>

namespace vesk::platform {
class display_object;
}

namespace vesk::test {

class whole_game;

// What a returning player's save needs for every dungeon card to let her in: the main dungeon
// past every entry level, the infinity dungeon begun (the lobby of the dungeon menu), the dragon
// hunt and the trial cleared once (their cards play the replays, their lobby scenes seen), five
// owned pets, four of them in the main party (a card copies it into the dungeon's own party on
// its first showing), a pet of its own in each expedition's party, and star stones for the paid
// entries. Run it once the saves are loaded, before the lobby (whole_game::to_lobby's
// in_prepare).
void prepare_dungeon_entries();

// The windows of registered kinds that show now.
std::set<unsigned> shown_windows();

// How a dungeon's card was sought on the page of one tab: its enter button where a finger
// reaches it (null when it was not brought there), whether the page built the card at all, and
// the drags of the page's list it took.
struct card_reach {
  const platform::display_object* enter = nullptr;
  bool built = false;
  int drags = 0;
};

// Seeks the card of the dungeon in_stage_id on the dungeon selection showing on tab in_tab, as a
// player does: the page's list recycles a few card sprites, so a card past them is built only
// once a drag brings it in; the list is dragged leftwards, a third of its view at a time, until
// a finger on the card's enter button lands on it or the list no longer moves (its end). The
// tower's page, no list, is looked at as it stands.
card_reach reach_dungeon_card(whole_game& io_game, int in_tab, unsigned in_stage_id);

// Taps a card's enter button (twice for an expedition not yet started: the first tap starts it,
// the second watches it) and a yes where the entry asks. Empty when the dungeon's stage is then
// the current one, else the fault, starting with the dungeon's name.
std::string enter_by_card(whole_game& io_game, const platform::display_object& in_enter, unsigned in_stage_id);

// Enters the dungeon in_stage_id from the idle lobby as a player does: the dungeon selection
// opened on each tab in turn, the card sought there (reach_dungeon_card) and, on the first tab
// that brings it where a finger reaches it, entered by its enter button (enter_by_card). Empty
// when the dungeon's stage is then the current one, else the fault, starting with the dungeon's
// name.
std::string enter_dungeon(whole_game& io_game, unsigned in_stage_id);

// The dungeons: every registered stage kind with a game type, whatever its group
// (stage_kind_registry), but the few the game enters elsewhere (the lobby's start button plays
// the main progression and the infinity dungeon, the PvP window its matches; listed in the
// walk's source), is entered by a card or the tower page's entry on a tab of the dungeon
// selection (enter_dungeon). A kind without a game type is no card's: the game enters it by a
// stage change. Between two kinds the walk leaves the stage for the idle lobby. in_walked
// receives the kinds walked, by name.
std::vector<std::string> walk_dungeons(whole_game& io_game, std::vector<std::string>* out_walked = nullptr);

// The lobby menus: every registered menu the idle lobby shows stands where a finger reaches it,
// and its tap opens a registered window (popup_kind_registry) that was not showing. A menu
// whose tap opens none is answered in out_no_window, by name, rather than as a fault (the
// platform menu unfolds its sub-menus; a game service's menu asks a service that is absent
// offline). in_walked receives the menus walked, by name.
std::vector<std::string> walk_lobby_menus(whole_game& io_game, std::vector<std::string>* out_no_window = nullptr,
                                          std::vector<std::string>* out_walked = nullptr);

}  // namespace vesk::test
