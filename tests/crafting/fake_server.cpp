// The loopback game server of the network tests, built into this binary for the
// artifact reset's server check.
#include "server/fake_game_server.cpp"  // NOLINT(bugprone-suspicious-include)
