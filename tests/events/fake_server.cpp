// The loopback game server of the network tests, built into this binary for the event,
// attendance, coupon and message requests.
#include "server/fake_game_server.cpp"  // NOLINT(bugprone-suspicious-include)
