#pragma once
// The game-service menu of the lobby's top-right corner: a tap folds out, or back in,
// its leaderboard sub-menu (78 left of it) and, except on iOS devices, its achievements
// sub-menu (156 left). Created folded.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_ranking_platform;
class menu_achievement;

class menu_platform : public menu_abstract {
 public:
  static constexpr double SUB_MENU_STEP = 78;
  static std::shared_ptr<menu_platform> create(const std::shared_ptr<platform::texture>& in_texture,
                                               const std::shared_ptr<platform::texture>& in_ranking_texture,
                                               const std::shared_ptr<platform::texture>& in_achievement_texture);
  void dispose() override;

  bool is_showing() const { return is_showing_; }
  const std::shared_ptr<menu_ranking_platform>& menu_ranking() const { return menu_ranking_; }
  const std::shared_ptr<menu_achievement>& menu_achievement_sub() const { return menu_achievement_; }

 protected:
  menu_platform(std::shared_ptr<platform::texture> in_ranking_texture,
                std::shared_ptr<platform::texture> in_achievement_texture);
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;

 private:
  void set_showing(bool in_showing);

  std::shared_ptr<platform::texture> tex_ranking_;
  std::shared_ptr<platform::texture> tex_achievement_;
  std::shared_ptr<menu_ranking_platform> menu_ranking_;
  std::shared_ptr<menu_achievement> menu_achievement_;
  bool is_showing_ = false;
};

}  // namespace vesk::stages::world::game_ui::menu
