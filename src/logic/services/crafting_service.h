#pragma once
// The crafting resources other packages pay with or grant: soul stones, berries and
// artifacts. Provided by the soul stone, berry and artifact features (each joins its share of crafting_parts); the null
// stand-in holds nothing and takes nothing.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::logic::services {

// One stored berry: its inventory index (what the berry window is opened with), its
// stat type (0 to 4) and the ratio it adds.
struct berry_entry {
  int index = -1;
  int type = -1;
  double value = 0;
  bool operator==(const berry_entry&) const = default;
};

class crafting_service {
 public:
  // What an artifact's picture shows of its table row.
  struct artifact_look {
    int star = 0;
    int cost_type = 0;
    std::string icon_file_path;
  };

  virtual ~crafting_service() = default;

  // soul_stone_info_manager.add: credits soul stones of a type (type 1 is banked by the
  // bolteron records), saving when asked; false for a count below 1.
  virtual bool soul_stone_add(int in_type, int in_count, bool in_need_save) = 0;
  // Takes soul stones of a type; false for a count below 1 or more than held (the null
  // holds none). Saves on success.
  virtual bool soul_stone_sub(int in_type, int in_count) = 0;
  // soul_stone_manager.get_ui_pos: where flying soul stone drops head (x, y); (0, 0) until
  // a bolteron HUD stores its counter's place.
  virtual std::pair<double, double> soul_stone_ui_pos() = 0;
  // soul_stone_info_manager.get_count: soul stones held of a type (0 for none).
  virtual int soul_stone_count(int in_type) = 0;
  // The soul stone store's events ("event_refresh" after every change of a count).
  virtual platform::event_dispatcher& soul_stone_events() = 0;
  // soul_stone_manager.get_pic_tex: the soul stone's icon; null while it is not loaded.
  virtual std::shared_ptr<platform::texture> soul_stone_texture() = 0;
  // berry_info_manager.add: stores a berry of a type and ratio; false for a negative type
  // or a ratio of 0 or less.
  virtual bool berry_add(int in_type, double in_value) = 0;
  // The stored berries of the infinity tower, in store order.
  virtual std::vector<berry_entry> berry_store() = 0;
  // berry_info_manager.take_all: applies every stored berry to the heroine, takes the
  // eaten ones out of the store, saves, sends its "event_refresh" and shows the result;
  // false with none eaten.
  virtual bool berry_take_all() = 0;
  // The berry store's events ("event_refresh" after every change of the store).
  virtual platform::event_dispatcher& berry_events() = 0;
  // True when the player owns the artifact.
  virtual bool is_artifact_owned(int in_index) = 0;
  // artifact_manager.get_data: the row's star grade, pay type and icon; none without a row.
  virtual std::optional<artifact_look> get_artifact_look(int in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_crafting_service : public crafting_service {
 public:
  bool soul_stone_add(int, int, bool) override { return false; }
  bool soul_stone_sub(int, int) override { return false; }
  std::pair<double, double> soul_stone_ui_pos() override { return {0, 0}; }
  int soul_stone_count(int) override { return 0; }
  // An event source that never sends anything.
  platform::event_dispatcher& soul_stone_events() override { return silent_; }
  std::shared_ptr<platform::texture> soul_stone_texture() override { return nullptr; }
  bool berry_add(int, double) override { return false; }
  std::vector<berry_entry> berry_store() override { return {}; }
  bool berry_take_all() override { return false; }
  platform::event_dispatcher& berry_events() override { return silent_; }
  bool is_artifact_owned(int) override { return false; }
  std::optional<artifact_look> get_artifact_look(int) override { return std::nullopt; }

 private:
  platform::event_dispatcher silent_;
};

VESK_SERVICE_SLOT(crafting_service, crafting, "logic/services/crafting_parts.h")

}  // namespace vesk::logic::services
