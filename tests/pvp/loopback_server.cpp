// The tests' loopback game server, compiled into this program too: the arena's requests
// are checked on the wire as the server tests check theirs.
#include "server/fake_game_server.cpp"     // NOLINT(bugprone-suspicious-include)
#include "server/well_behaved_server.cpp"  // NOLINT(bugprone-suspicious-include)
