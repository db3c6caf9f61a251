#pragma once
// The answers of a game server that behaves well, shared by the boot tests and the
// loopback server program that developers play the online half against:
//   answer_boot        the boot's requests (server list, version, account, login, the
//                      shop's and the reservations' empty answers, the enter-game steps,
//                      the platform link answered with the uid it linked);
//   answer_online_half the platform link (no linked account, no newer copy), the save
//                      upload (kept), the developer rows' cash purchase (the product
//                      asked for, provided once) and the arena: admission, a rival whose
//                      document is the last one uploaded (a mirror match), accepted
//                      starts, results, five free entries, empty lists, no season reward.
// in_self is the server's own "127.0.0.1:<port>", handed out by the server list.
//   start_loopback_like the loopback server program's answers on a new server: both
//                      halves, and a bare header for every other request; null when
//                      the server could not listen.
//   answer_time_away   the time-away question answered as a server that keeps the last
//                      play time: the player counts as away in_away_sec (whole seconds)
//                      when it is called; each play-time report
//                      ("game_end_time_update_req") makes the last play time now, and
//                      each question ("game_end_time_get_req") answers the whole seconds
//                      since it.
#include <memory>
#include <string>

namespace vesk::test {

class fake_game_server;

void answer_boot(fake_game_server& in_server, const std::string& in_self);
void answer_online_half(fake_game_server& in_server);
std::unique_ptr<fake_game_server> start_loopback_like();
void answer_time_away(fake_game_server& in_server, long in_away_sec);

}  // namespace vesk::test
