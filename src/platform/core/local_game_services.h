#pragma once
// The desktop's game services: a sign-in with a local player id instead of a platform
// account, so that a game server can tell this player apart (arena entries and board
// uploads name the signed-in id). The id is made once from the cryptographic random
// source (the seeded source of a seeded run) and kept in the local store; later runs read
// the same id back. Installed by the entry point as the handler of the game-service
// extension; leaderboards, achievements and cloud files stay unserved: their calls answer
// nothing, and "has_boards" answers false, so that the lobby's board and achievement
// buttons can say there are none.
#include <optional>
#include <string>

namespace vesk::platform {

class local_game_services {
 public:
  // The store name the id is kept under.
  static constexpr const char* STORE_NAME = "local_game_services_player_id";
  static constexpr const char* ID_PREFIX = "local-";
  // Status sent for the "login" call (code "login_ans"): "ok|<id>|" signed in, or
  // "fail|unavailable" when the store cannot keep an id (a new id every run would make
  // a new player every run).
  static constexpr const char* STATUS_LOGIN = "login_ans";
  // The call asking whether the service shows leaderboard and achievement screens.
  static constexpr const char* CALL_HAS_BOARDS = "has_boards";

  // The kept id, made and stored on first use; none when the store cannot keep it.
  static std::optional<std::string> player_id();
  // Serves the extension of that id: "login" is answered on the next loop pass (never
  // inside the call), as the platform's own service answers.
  static void install(const std::string& in_extension_id);
};

}  // namespace vesk::platform
