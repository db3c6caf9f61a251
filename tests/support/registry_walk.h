#pragma once
// Walks over the kinds' registries through the whole game, as a player meets them: every kind
// a registry holds is looked for on the screen that should offer it and tapped there. The kinds
// come from the registries, so a kind a program adds is walked with no edit of the walk or of
// its tests. Each walk answers its faults, one line each, starting with the kind's name; an
// empty answer is a walk with nothing wrong.
#include <any>
#include <functional>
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

// The constant's name of a window kind ("window N" for a kind no list names).
std::string window_name(int in_kind);

// Presses the back key and lets the fades end: the windows it closed (the currency bar aside), by
// name, comma-separated, empty when none.
std::string press_back_key(whole_game& io_game);

// The windows that showing the kind alone brings beside it, its companions (the currency bar it
// shows, a window it shows itself as it opens): every window is closed, the kind is shown with
// in_arg and, once it is built and faded in, the windows that came with it are answered; then
// every window is closed again. Empty when the kind does not show.
std::set<unsigned> companions_of(whole_game& io_game, unsigned in_kind, const std::any& in_arg = {});

// The windows a tap opened beyond the one it names: those that show in in_after and did not in
// in_before, but the named window, the window that holds the button (in_holder) and the named
// window's companions; by name, comma-separated, empty when there are none.
std::string extra_windows(const std::set<unsigned>& in_before, const std::set<unsigned>& in_after, unsigned in_named,
                          int in_holder, const std::set<unsigned>& in_companions);

// Where the shown window of kind in_kind stands for a finger, once built and faded in: empty when
// a finger at the middle of its content reaches it or a window of in_also (opened with it, over
// it), else " beneath <what lies above it there>": a window by name, or the layer that takes the
// touch; " where a finger at its middle reaches nothing" when nothing does. A window gone by then
// is left alone.
std::string where_it_stands(whole_game& io_game, unsigned in_kind, const std::set<unsigned>& in_also = {});

// A tap on in_button, the button of the join in_name of the window in_holder, whose window is
// in_opens: empty when that window shows within 3 s, none beside it but those in_companions
// answers for it (asked only when another came), and, once it is built and faded in, a finger at
// the middle of its content reaches it (or a window the tap opened over it; a holder the tap
// closed is gone by then), else the fault: a button that draws nothing or that a finger does not
// reach, "a tap on its <name> button does not open <kind>", "... opens <other> instead of
// <kind>", "... opens <other> as well as <kind>", or "... opens <kind> beneath <window or layer
// N that takes the touch there>" ("... where a finger at its middle reaches nothing" when nothing
// takes it). in_shown answers the shown windows that count after the tap (shown_windows, or some
// of them); out_nothing, when given, tells a tap after which no window came.
std::string tap_join_button(whole_game& io_game, unsigned in_holder, const std::string& in_name, unsigned in_opens,
                            const platform::display_object& in_button,
                            const std::function<std::set<unsigned>()>& in_shown,
                            const std::function<std::set<unsigned>(unsigned)>& in_companions,
                            bool* out_nothing = nullptr);

// Hides every window but the currency bar (POPUP_STAT) as its own close does, asking again each
// frame (a window still being built keeps showing through a hide asked then), and lets the
// hidden ones fade out until the game takes touches again and, with in_until_lobby_idle, the
// lobby is idle (for in_max_ms at most); then 300 ms more.
void close_windows(whole_game& io_game, bool in_until_lobby_idle = false, double in_max_ms = 3000);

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

// Taps a card's enter button (twice for an expedition not yet started: the first tap starts it, the
// second watches it) and a yes where the entry asks. Empty when the dungeon's stage is then the
// current one, its battle shows its scenery and its fight starts (its brain is in a state within
// 20 s), else the fault, starting with the dungeon's name. A tap that did not enter says why: the
// kind keeps no dungeon record, the expedition has no row in data/tables/expedition.json, its entry
// level is one no player meets (a player's best of the main progression is 2001 at most), its stage
// is not built, its start was refused (no party member, no boss), the tap played a game type that
// no stage or another stage plays (the loading curtain then never lifts), or a window showed
// instead. A stage whose scenery planner chose neither a background nor a field (a black field), or
// whose chosen background is not drawn, fails; a kind with no planner of its own (it answers its
// start itself) is left alone. A fight that never starts says which start check refused (no scenery
// chooser and no start check of the kind's own, a scenery still loading, a refused stage level).
std::string enter_by_card(whole_game& io_game, const platform::display_object& in_enter, unsigned in_stage_id);

// Enters the expedition in_stage_id from the idle lobby by the other road a player has to it:
// the window that pays its daily reward, and that window's enter button. The expedition is
// started first where it does not run; its reward is made due and paid as the background step
// pays it (that step runs only with the game server), and the window is shown with it. Empty
// when the tap enters the expedition's stage, its battle shows its scenery and its fight starts,
// else the fault, starting with the dungeon's name, with why as enter_by_card says it.
std::string enter_by_daily_reward(whole_game& io_game, unsigned in_stage_id);

// Enters the dungeon in_stage_id from the idle lobby as a player does: the dungeon selection
// opened on each tab in turn, the card sought there (reach_dungeon_card) and, on the first tab
// that brings it where a finger reaches it, entered by its enter button (enter_by_card). Empty
// when the dungeon's stage is then the current one, else the fault, starting with the dungeon's
// name.
std::string enter_dungeon(whole_game& io_game, unsigned in_stage_id);

// The dungeons: every registered stage kind with a game type, whatever its group
// (stage_kind_registry), and every expedition, but the few the game enters elsewhere (the
// lobby's start button plays the main progression and the infinity dungeon, the PvP window its
// matches; listed in the walk's source), is walked by walk_dungeon. A kind without a game type
// that is no expedition is no card's: the game enters it by a stage change. in_walked receives
// the kinds walked, by name.
std::vector<std::string> walk_dungeons(whole_game& io_game, std::vector<std::string>* out_walked = nullptr);

// Every road a player has into the dungeon in_stage_id, each from the idle lobby and back to it:
// a card or the tower page's entry on a tab of the dungeon selection (enter_dungeon) and, for an
// expedition, its daily-reward window's enter (enter_by_daily_reward). The faults, one line each,
// starting with the dungeon's name.
std::vector<std::string> walk_dungeon(whole_game& io_game, unsigned in_stage_id);

// The lobby menus: every registered menu the idle lobby shows stands where a finger reaches it,
// and its tap opens a registered window (popup_kind_registry) that was not showing, which, once
// built and faded in, a finger at its middle reaches ("<menu>: a tap on its button opens <kind>
// beneath <what lies above it>"; a window the same tap opened over it may stand there). A menu
// whose tap opens none is answered in out_no_window, by name, rather than as a fault (the
// platform menu unfolds its sub-menus; a game service's menu asks a service that is absent
// offline). in_walked receives the menus walked, by name.
std::vector<std::string> walk_lobby_menus(whole_game& io_game, std::vector<std::string>* out_no_window = nullptr,
                                          std::vector<std::string>* out_walked = nullptr);

}  // namespace vesk::test
