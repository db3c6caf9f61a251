#pragma once
// Walks over the kinds' registries through the whole game, as a player meets them: every kind
// a registry holds is looked for on the screen that should offer it and tapped there. The kinds
// come from the registries, so a kind a program adds is walked with no edit of the walk or of
// its tests. Each walk answers its faults, one line each, starting with the kind's name; an
// empty answer is a walk with nothing wrong.
#include <string>
#include <vector>

namespace vesk::test {

class whole_game;

// What a returning player's save needs for every dungeon card to let her in: the main dungeon
// past every entry level, the infinity dungeon begun (the lobby of the dungeon menu), five
// owned pets, four of them in the main party (a card copies it into the dungeon's own party
// on its first showing), and star stones for the paid entries. Run it once the saves are
// loaded, before the lobby (whole_game::to_lobby's in_prepare).
void prepare_dungeon_entries();

// Enters the dungeon in_stage_id from the idle lobby as a player does: the dungeon selection
// opened on the tab whose page holds its card, the card's list dragged while the card stands
// off screen, a tap on its enter button and a yes where the entry asks. Empty when the dungeon's
// stage is then the current one, else the fault, starting with the dungeon's name.
std::string enter_side_dungeon(whole_game& io_game, unsigned in_stage_id);

// The side dungeons: every stage kind of the plain dungeon group with a game type
// (stage_kind_registry) has a card on a tab of the dungeon selection (the special list shows
// the registered side-dungeon cards, card_registry.h), and a tap on the card's enter button,
// after drags of the list while the card stands off screen (and a yes where an entry asks),
// enters the kind's stage. Between two kinds the walk leaves the stage for the idle lobby.
// in_walked receives the kinds walked, by name.
std::vector<std::string> walk_side_dungeons(whole_game& io_game, std::vector<std::string>* out_walked = nullptr);

// The lobby menus: every registered menu the idle lobby shows stands where a finger reaches it,
// and its tap opens a registered window (popup_kind_registry) that was not showing. A menu
// whose tap opens none is answered in out_no_window, by name, rather than as a fault (the
// platform menu unfolds its sub-menus; a game service's menu asks a service that is absent
// offline). in_walked receives the menus walked, by name.
std::vector<std::string> walk_lobby_menus(whole_game& io_game, std::vector<std::string>* out_no_window = nullptr,
                                          std::vector<std::string>* out_walked = nullptr);

}  // namespace vesk::test
