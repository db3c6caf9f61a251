#pragma once
// The stat rows of the monster card: attack, defence, skill attack, skill defence and hp
// at a level, each an icon, the stat's name and its value with thousands separators.
// Also computes a monster's stats at a level for the card and its stat panel. Owned by
// the card.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic_stat_icon;
}
namespace vesk::obj::monster::logic::data {
class monster_data;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::contents::monster::ui::monster_brief {

class stat_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 360;
  static constexpr double HEIGHT = 34;
  static std::shared_ptr<stat_item> create(int in_stat_index);
  void set_info(double in_value);
  // The value column as written elsewhere (the stat panel's units and attack types).
  void set_value_text(const std::string& in_text);
  int stat_index() const { return stat_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  explicit stat_item(int in_stat_index) : stat_index_(in_stat_index) {}

 private:
  void build();
  int stat_index_;
  std::shared_ptr<::vesk::ui::common::pic::pic_stat_icon> icon_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
};

class stat_group : public platform::display_object_container {
 public:
  static constexpr int STAT_IDS[] = {0, 1, 2, 3, 4};
  static std::shared_ptr<stat_group> create();
  // The monster's stats at the level: its base stat alone (no ability or buff), level
  // increments from level 2 on. Null without data, without a base stat or below level 1.
  static std::unique_ptr<obj::unit::stat::unit_stat> make_stat(const obj::monster::logic::data::monster_data* in_data,
                                                               int in_lv);
  // False without data or base stat (the rows then keep what they show).
  bool set_info(int in_lv, const obj::monster::logic::data::monster_data* in_data);
  const std::vector<std::shared_ptr<stat_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  stat_group() = default;

 private:
  std::vector<std::shared_ptr<stat_item>> items_;
};

}  // namespace vesk::contents::monster::ui::monster_brief
