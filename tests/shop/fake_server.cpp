// The loopback game server of the network tests, built into this binary for the shop's
// requests.
#include "server/fake_game_server.cpp"     // NOLINT(bugprone-suspicious-include)
#include "server/well_behaved_server.cpp"  // NOLINT(bugprone-suspicious-include)
