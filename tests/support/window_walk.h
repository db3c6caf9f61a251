#pragma once
// Walks the buttons inside windows through the whole game, as the HUD walk walks the battle bars:
// every window kind of the popup kinds' registry is shown from the idle lobby, and on it every
// opener the window joined (ui::popup::gpu::popup::openers, which each button joins where it is
// placed) is looked up and tapped. The kinds come from the registry and the openers from the
// windows as built, so a window or a button a program adds is walked with no edit of the walk or
// of its tests. The walk answers its faults, one line each, starting with the holding window's
// name; an empty answer is a walk with nothing wrong.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vesk::test {

class whole_game;

// Every registered kind is shown from the idle lobby, once for each opening of the walk's own
// table (the argument the game passes it, and the tab that brings a button in reach; a kind not
// listed is shown once, with none); the currency bar is walked where the idle lobby shows it.
// Once its fade is over, every opener it joined whose button shows stands where a finger reaches
// it, and a tap on it shows the window it names within 3 s and no other: a tap that shows nothing
// fails as "<window>: a tap on its <button> button does not open <kind>", one that shows another
// window as "... opens <other> instead", one that shows a window beside the named one as "...
// opens <other> as well as <kind>", but for the windows the named one brings as it shows alone
// from the idle lobby with its first opening (its companions: the currency bar, a window it
// shows itself). An
// opener whose button shows in none of the openings fails too. Between two openings every window
// is closed and the lobby is idle again.
// In each opening the window's whole display tree is read too, shown and hidden parts alike, with
// every tab of every tab bar it holds chosen in turn: every join name a button declared there
// (ui::popup::gpu::declare_join) that the window does not join fails as "<window>: its <where>
// <name> button needs a join the window does not have" (where: the tab whose page brought it and
// the part holding it); a name under a part marked unshowable is not a fault but goes to
// out_unshowable, "<window>: <name>" with the mark's reason. Where the currency bar stands bright
// over the window (its band not covered by a dimmed window), each of its buttons a finger reaches
// is tapped there, the window opened afresh for each tap, and the window it opens is to stand
// where a finger at its middle reaches it: "<window>: the currency bar's <button> opens <kind>
// beneath <what lies above it>", or "... does not open <kind>". out_not_shown receives the kinds
// that did not show, by name; out_walked the kinds that joined openers, by name.
std::vector<std::string> walk_window_openers(whole_game& io_game, std::vector<std::string>* out_not_shown = nullptr,
                                             std::vector<std::string>* out_walked = nullptr,
                                             std::map<std::string, std::string>* out_unshowable = nullptr);

// The windows that answers bring inside windows, each listed answer of scripts/join-answers.txt
// brought as the game brings it (its own call where the walk can make it, else the show its code
// makes, after the holder's close where the answer comes once it is gone, and a player's tap where
// it asks one) over each window that holds it, opened from the idle lobby as the window walk opens
// it (the pause window over a battle): the window it opens shows within 3 s and, built and faded
// in, stands where a finger at its middle reaches it (a notice that takes no touch is drawn over
// the holder; the currency bar may stand under a dimmed window that covers its band). A message, a
// notice, and a payment short of each currency whose message leads to the shop, are brought over
// every window a player uses (a window with a backdrop on the windows' layers) that the walk shows
// from the lobby, and every such window a joined button of one opens there (the doll's window from
// the shop's doll row); the shortage's message confirmed, the shop stands where a finger reaches
// it, a holder that stood over the shop's place is closed, and the shop's close leaves a holder
// beneath it shown where a finger reaches it. The shop the star stone shortage opens from the
// doll's window (both ways in) and from the heroine's management is walked where it stands: on each
// tab every joined button is tapped as the window walk taps it, the 30-day doll's purchase answer
// (the doll selection) is brought, and the currency bar stands over the shop with its buttons where
// a finger reaches them. The faults, one line each, name the holder (and the window and button it
// came from), the answer and what covers the window: "POPUP_HERO_MANAGE: the star stone shortage
// opens POPUP_SHOP beneath <window>", "... does not open <kind>", "POPUP_BUFF_DOLL_DETAIL: the star
// stone shortage leaves POPUP_BUFF_DOLL_DETAIL open over the place of POPUP_SHOP",
// "POPUP_BUFF_DOLL_DETAIL: the star stone shortage's POPUP_SHOP: a tap on its doll_detail button
// opens POPUP_BUFF_DOLL_DETAIL beneath POPUP_SHOP", "...: closing POPUP_SHOP leaves <holder>
// beneath <window>". The currency bar's buttons are tapped over every such window a joined button
// opens (each way in), as the window walk taps them over the windows opened from the lobby. The
// windows that arrive on their own, each brought by the game's own call (the time-away result, the
// attendance's event window, an expedition's clear from the tick's clear check), are brought over
// the idle lobby, every window a player uses there and the question and message boxes (the lobby's
// exit question, a purchase question, the save's result): a holder over its place, or a box, stays
// and the arrival waits ("POPUP_SHOP: the time-away result closes POPUP_SHOP, which the player has
// open", "... opens <kind> while <holder> stands over its place") until the back key has closed
// the holder, the window on screen; then, or at once over a holder beneath its place, it comes,
// once, where a finger reaches it, and the back key closes it ("...: the back key closes <other>,
// not the <kind> on screen"), leaving a holder beneath it there again. out_lines receives the
// lines the walk brings.
std::vector<std::string> walk_window_answers(whole_game& io_game, std::set<std::string>* out_lines = nullptr);

}  // namespace vesk::test
