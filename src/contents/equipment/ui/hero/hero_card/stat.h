#pragma once
// The heroine's stat panel beside her card: level and reinforcement, then thirteen
// stat rows (damage per second, the eleven main stats, the normal attack type) for one
// loadout. Shown and hidden by its popup (each tells the popup to lay out again);
// owned by the popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::hero::logic::data {
class hero_data;
}
namespace vesk::obj::hero::logic::info {
class hero_info;
}

namespace vesk::contents::equipment::ui::hero::hero_card {

class stat : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 380;
  static constexpr double HEIGHT = 700;
  static constexpr int32_t ROWS[] = {9998, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9997};

  static std::shared_ptr<stat> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Rebuilds the heroine's stats for the loadout (-1 the one in force) and shows them;
  // false for a null argument.
  bool set_info(const ::vesk::obj::hero::logic::data::hero_data* in_data,
                ::vesk::obj::hero::logic::info::hero_info* in_info, int32_t in_set_index);
  void show();
  void hide();
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  std::vector<std::string> row_texts() const;
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::vector<std::shared_ptr<platform::image>> imgs_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::vector<std::shared_ptr<platform::text_field>> rows_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::equipment::ui::hero::hero_card
