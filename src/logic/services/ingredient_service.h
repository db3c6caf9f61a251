#pragma once
// The forge's ingredients (types 0 D to 3 A) as the reward grant and the screens below
// the feature need them. Provided by the ingredient feature; the null stand-in holds none
// and takes none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class texture;
}

namespace vesk::logic::services {

class ingredient_service {
 public:
  virtual ~ingredient_service() = default;

  // ingredient_info_manager.take_item: credits in_count (at least 1), saving when asked.
  virtual bool take_item(int32_t in_type, int32_t in_count, bool in_need_save) = 0;
  // ingredient_info_manager.use_item: spends in_count (at least 1); refused when fewer are
  // owned. Saves when asked.
  virtual bool use_item(int32_t in_type, int32_t in_count, bool in_need_save) = 0;
  // Writes the ingredient group (after unsaved takes).
  virtual bool save() = 0;
  // ingredient_info_manager.get_count: how many of a type the player owns.
  virtual int32_t get_count(int32_t in_type) = 0;
  // ingredient_manager.get_name: the type's name; empty outside 0 to 3.
  virtual std::string get_name(int32_t in_type) = 0;
  // ingredient_manager.get_pos_info: where the type's reward slot was last laid out (x, y);
  // none outside 0 to 3.
  virtual std::optional<std::pair<double, double>> get_pos_info(int32_t in_type) = 0;
  // ingredient_manager.shake: tells the type's reward slot to shake.
  virtual bool shake(int32_t in_type) = 0;
  // ingredient_manager.get_tex: the type's icon; none outside 0 to 3.
  virtual std::shared_ptr<platform::texture> get_tex(int32_t in_type) = 0;
  // ingredient_manager.get_slot_tex: the common ingredient slot picture.
  virtual std::shared_ptr<platform::texture> get_slot_tex() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_ingredient_service : public ingredient_service {
 public:
  bool take_item(int32_t, int32_t, bool) override { return false; }
  bool use_item(int32_t, int32_t, bool) override { return false; }
  bool save() override { return false; }
  int32_t get_count(int32_t) override { return 0; }
  std::string get_name(int32_t) override { return ""; }
  std::optional<std::pair<double, double>> get_pos_info(int32_t) override { return std::nullopt; }
  bool shake(int32_t) override { return false; }
  std::shared_ptr<platform::texture> get_tex(int32_t) override { return nullptr; }
  std::shared_ptr<platform::texture> get_slot_tex() override { return nullptr; }
};

VESK_SERVICE_SLOT(ingredient_service, ingredients, "contents/ingredient/ingredient_installer.h")

}  // namespace vesk::logic::services
