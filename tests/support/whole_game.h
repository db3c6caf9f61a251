#pragma once
// The whole game for whole-game tests, booted through its real entry: a fresh process on the
// fake clock, the document (main_document) on a store in the test's own folder, with every
// installer of the start-up list, the login and the lobby it hands over to. A fixture holds
// one, boots it in its SetUp and shuts it in its TearDown; the frames it runs are the
// application's (the document's root runs the game's frame clock itself).
//
//   vesk::test::whole_game game_;
//   void SetUp() override {
//     ASSERT_TRUE(game_.boot({.folder = vesk::test::whole_game::test_folder("my_feature")}));
//     ASSERT_TRUE(game_.to_lobby());  // a returning player, the lobby idle
//   }
//   void TearDown() override { game_.shut_down(); }
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesk {
class main_document;
}
namespace vesk::platform {
class display_object;
class display_stage;
class fake_clock;
}  // namespace vesk::platform
namespace vesk::stages::world {
class stage_world;
}

namespace vesk::test {

class whole_game {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  struct options {
    // The test's own folder, emptied first: the store (game.db) lives there; it is removed
    // again at the shut-down.
    std::filesystem::path folder;
    // The seed of the one random source; none leaves the source as the process reset left it.
    std::optional<unsigned> seed = 7;
    // The game server's base address, as the program's --server gives it, with the program's
    // sign-in of the game services (a local player id kept in the store); empty: no server,
    // the game offline from the start.
    std::string server = {};
    // The build-mode row, as the program's --mode gives it, at every start; empty: the
    // process's default row.
    std::string mode = {};
    // Whether the boot installs the fake clock and puts the process back to its start (and the
    // shut-down undoes both); false for a fixture that did so itself (shell_fixture).
    bool own_process = true;
  };

  whole_game();
  ~whole_game();
  whole_game(const whole_game&) = delete;
  whole_game& operator=(const whole_game&) = delete;

  // A folder of the build for this test: test-tmp/<in_group>/<suite>.<test>, any "/" of a
  // parameterised name turned into "_".
  static std::filesystem::path test_folder(const std::string& in_group);

  // The process, the store, the 1360x768 display and the document started on them; false
  // when the store does not open or the document does not start.
  bool boot(const options& in_options);
  // Frames until the boot has loaded the saved groups; false when it does not within in_max_ms.
  bool saves_loaded(double in_max_ms = 60000);
  // Once the saves are loaded: a returning player, who has seen the remembered opening, the
  // opening and the first pet draw (and the tutorials of in_more_seen) and the intro comic, so
  // that the login hands over to the idle lobby.
  bool as_returning_player(std::initializer_list<int> in_more_seen = {}, bool in_comic_seen = true);
  // as_returning_player after the saves loaded, then in_prepare (the test's own save) and
  // frames until the lobby is idle; false where a step does not come.
  bool to_lobby(const std::function<void()>& in_prepare = {}, double in_max_ms = 120000);
  // The game killed and started again on the same store, as a crash or a kill of the process
  // would: the document dropped with nothing written on the way out, the display disposed, the
  // process back to its start (the fake clock goes on), the store's file opened again and a new
  // document started on it. Only a boot that owns the process restarts; false when the store
  // does not open again or the document does not start.
  bool restart();
  // The game killed, as restart() kills it, and started on another device's store, the one in
  // in_folder: kept from that device's last start there, or a new store in a new folder. One
  // player's second device, which keeps its own store while the other is used; restart() then
  // starts the device last switched to, and the shut-down removes every folder used.
  bool switch_device(const std::filesystem::path& in_folder);
  // The document dropped, the display disposed, the store emptied and the folder removed; the
  // process back to its start with no clock when the boot owned it. Safe to call twice.
  void shut_down();

  static unsigned stage_id();
  static std::shared_ptr<stages::world::stage_world> world();
  // The lobby is the current stage and its brain in its idle state.
  static bool lobby_idle();

  bool frames_until(const std::function<bool()>& in_done, double in_max_ms);
  void run_ms(double in_ms);
  // Whether a finger on the middle of the node lands on it (or on something inside it).
  bool reachable(const platform::display_object* in_node) const;
  // A press and release at the middle of the node, as the player's finger lands (no frame).
  void tap(const platform::display_object& in_node);
  // A press at (in_x, in_y), a move by (in_dx, 0) in steps of a frame each, and the release.
  void drag(float in_x, float in_y, float in_dx);
  // A PNG of the whole display under the build's screens folder.
  bool capture(const std::string& in_name);

  const std::shared_ptr<platform::fake_clock>& clock() const { return clock_; }
  const std::shared_ptr<platform::display_stage>& display() const { return stage_; }
  main_document* document() const { return doc_.get(); }
  const std::filesystem::path& folder() const { return options_.folder; }

 private:
  // The display and the document started on it, with the server of the options (and its sign-in).
  bool start_document();
  // restart() on the store in in_file.
  bool restart_on(const std::string& in_file);

  options options_;
  // The other devices' folders switch_device used.
  std::vector<std::filesystem::path> device_folders_;
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
  std::unique_ptr<main_document> doc_;
  bool booted_ = false;
};

}  // namespace vesk::test
