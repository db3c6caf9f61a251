#pragma once
// The six shared atlases every screen draws from (common, pet, equipment for the run;
// outgame for the lobby; ingame and effect for battles), kept in the asset store under
// their names, and textures of the pictures compiled into the program (bg_white). One
// loading count is shared by every group: "event_complete_load" goes out each time it
// falls back to 0. An atlas whose files are missing arrives as a placeholder, so the
// count always comes back. Process-wide; clear() for tests.
#include <memory>
#include <string>

#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class asset_store;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::common_lib::image {

class image_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  static constexpr const char* TEXTURE_ATLAS_INGAME = "ingame";
  static constexpr const char* TEXTURE_ATLAS_OUTGAME = "outgame";
  static constexpr const char* TEXTURE_ATLAS_COMMON = "common";
  static constexpr const char* TEXTURE_ATLAS_EFFECT = "effect";
  static constexpr const char* TEXTURE_ATLAS_PET = "pet";
  static constexpr const char* TEXTURE_ATLAS_EQUIPMENT = "equipment";

  static image_manager& getInstance();

  // The store the atlases go to. The shell hands in the game's store at start; until
  // then the manager keeps one of its own.
  void set_asset_store(std::shared_ptr<platform::asset_store> in_store);
  platform::asset_store& asset_store() const { return *asset_mgr_; }

  // Null when not loaded.
  std::shared_ptr<platform::texture_atlas> get_atlas(const std::string& in_name) const;
  std::shared_ptr<platform::texture> get_texture_from_atlas(const std::string& in_atlas,
                                                            const std::string& in_texture) const;
  // A texture of an embedded picture; null for a name without one. With reuse the store
  // keeps it under the name; without, the caller owns a new one.
  std::shared_ptr<platform::texture> get_texture(const std::string& in_name, bool in_reuse = true);

  bool init_common();
  bool init_outgame();
  bool init_game();
  // False when effect is loaded (nothing starts); otherwise starts it and answers true.
  bool init_atlas_effect();

  int loading_count() const { return loading_count_; }
  void clear();

 private:
  image_manager();
  bool is_loaded(const std::string& in_name) const;
  void load_atlas(const std::string& in_name);
  void on_atlas(const std::string& in_name, const std::shared_ptr<platform::texture_atlas>& in_atlas);

  int loading_count_ = 0;
  std::shared_ptr<platform::asset_store> asset_mgr_;
  file_loader::texture_atlas::atlas_callback handler_;
};

}  // namespace vesk::common_lib::image
