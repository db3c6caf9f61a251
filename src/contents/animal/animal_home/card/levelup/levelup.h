#pragma once
// The card's level-up part: the level and its maximum, up to five stat rows, a help
// line, and the buy button (an animal sold for soul stones) or the level-up button (paid
// in the animal's pieces). Owned by the card; shown by the card's tab bar.
#include <any>
#include <array>
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::animal::animal_home::card::levelup {

class levelup_stat;
namespace obj {
class btn_buy;
class btn_level_up;
}  // namespace obj

class levelup : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 0;
  static constexpr int STAT_ROWS = 5;
  static constexpr double STAT_STEP = 30;

  static std::shared_ptr<levelup> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The animal to show (an int index).
  bool set_info(const std::any& in_data) override;

  void on_level_up();
  void on_buy();

  int animal_index() const { return animal_index_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::array<std::shared_ptr<levelup_stat>, STAT_ROWS>& stats() const { return stats_; }
  const std::shared_ptr<obj::btn_buy>& buy_btn() const { return btn_buy_; }
  const std::shared_ptr<obj::btn_level_up>& level_up_btn() const { return btn_level_up_; }

  void dispose() override;

 protected:
  explicit levelup(std::shared_ptr<platform::texture_atlas> in_atlas) : part_abstract(TYPE, std::move(in_atlas)) {}
  void init() override;

 private:
  int animal_index_ = -1;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::array<std::shared_ptr<levelup_stat>, STAT_ROWS> stats_;
  std::shared_ptr<obj::btn_buy> btn_buy_;
  std::shared_ptr<obj::btn_level_up> btn_level_up_;
  platform::listener_handle buy_listener_;
  platform::listener_handle level_up_listener_;
};

}  // namespace vesk::contents::animal::animal_home::card::levelup
