#pragma once
// Calls into services of other parts of the game that the session, the save groups and
// the save synchronisation need but that live outside this package (popups, stages,
// tutorial, pets, dungeons). Each hook answers as if the neighbour had nothing to do
// until its owner installs the real call at start-up; tests install recorders.
// Process-wide; clear() restores the defaults.
// The entry object installs the stage, exit, tutorial and account-request calls at start,
// and the popup layer (ui/popup/gpu/popup_hooks) the popup calls.
// TODO: the pet and dungeon owners install their calls here; until then the stand-in
// save groups answer.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::logic::network::util {

class network_hooks {
 public:
  static network_hooks& getInstance();

  // Shows a popup of a kind (2 common, 3 confirm, 14 duplicate login, 16 ban, 49 no
  // advert, 65 data save, 69 version low) with a text key of the text table and an
  // optional text already made (the text wins). on_confirm runs on the confirm button
  // (for kind 2 also when the box closes another way); kinds with their own buttons
  // ignore it. Default: traced, not shown (false).
  std::function<bool(int in_kind, const std::string& in_text_key, const std::string& in_text,
                     std::function<void()> in_on_confirm)>
      show_popup;
  // popup_manager.hide_all.
  std::function<void()> hide_all_popups;
  // stage_manager.current_stage_id (1 lobby, 2 login) and change_stage.
  std::function<int32_t()> current_stage_id;
  std::function<bool(int32_t in_stage)> change_stage;
  // tutorial_manager.end.
  std::function<bool()> tutorial_end;
  // game_etc_manager.exit_game.
  std::function<void()> exit_game;
  // pet_info_manager.data_length and check_exception_save (true: must not upload).
  std::function<int32_t()> pet_count;
  std::function<bool(const nlohmann::json* in_records)> pet_check_exception_save;
  // dungeon_info_manager.get_current_stage(index).
  std::function<int32_t(int32_t in_index)> dungeon_current_stage;
  // user_connect_manager.save_data_get: fetch the player's own document, which is then
  // loaded through save_data_manager.load_data_from_cloud. False when not sent.
  std::function<bool()> save_data_get;

  void clear();

 private:
  network_hooks();
};

}  // namespace vesk::logic::network::util
