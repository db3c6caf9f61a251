#pragma once
// The stat comparison of the level-up pages (pet growth, hero card): one row per main
// stat with the value now and the value one step higher. Owned by its page.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::pet::ui::stat_lv_up {

class stat_group : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 420;
  static constexpr double ROW_HEIGHT = 26;

  static std::shared_ptr<stat_group> create();
  void set_info(const vesk::obj::unit::stat::unit_stat& in_now, const vesk::obj::unit::stat::unit_stat& in_next);
  // The rows' texts as shown ("name  now -> next").
  std::vector<std::string> row_texts() const;
  void dispose() override;

 private:
  void build();
  std::vector<std::shared_ptr<platform::text_field>> rows_;
};

}  // namespace vesk::obj::pet::ui::stat_lv_up
