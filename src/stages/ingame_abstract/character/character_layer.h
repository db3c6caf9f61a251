#pragma once
// The layer the fighters stand in: ground and sky sublayers kept in depth order by
// screen y on request, big-boss part sublayers, an effect sublayer between them and a
// dark overlay (lowest child) that dims the scenery behind the fighters while skills
// are cast and a battle ends. Driven only by game-wide events on the game hub.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class tween;
}  // namespace vesk::platform

namespace vesk::stages::ingame_abstract::character {

class character_layer : public platform::display_object_container {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;
  static constexpr float DARK_ALPHA_MAX = 0.7f;
  static constexpr const char* EVENT_DARK_LAYER_VISIBLE = "event_character_dark_layer_visible";
  static constexpr const char* EVENT_SORT_ALL = "event_character_sort_all";
  static constexpr const char* EVENT_SORT_LAST = "event_character_sort_last";

  static std::shared_ptr<character_layer> create();
  ~character_layer() override;

  // Overlay hidden at alpha 0, count 0; false after dispose.
  bool reset();
  void dispose() override;

  // Sorts one sublayer's fighters back to front by rounded y (heroine in front and
  // monsters behind at equal y), below its other children.
  static void sort_layer(platform::display_object_container& in_layer);
  // A dim (true) or brighten request; a forced brighten clears the count.
  void set_dark_visible(bool in_visible, bool in_force);

  const container_ptr& layer_ground() const { return layer_ground_; }
  const container_ptr& layer_sky() const { return layer_sky_; }
  const container_ptr& layer_monster_big_obj() const { return layer_monster_big_obj_; }
  const container_ptr& layer_monster_big_obj_btm() const { return layer_monster_big_obj_btm_; }
  const container_ptr& effect_scene() const { return effect_scene_; }
  const std::shared_ptr<platform::image>& img_dark() const { return img_dark_; }
  int show_dark_call_count() const { return show_dark_call_count_; }

 protected:
  character_layer();

 private:
  void show_dark();
  void hide_dark();
  void stop_tween();

  std::shared_ptr<platform::image> img_dark_;
  container_ptr layer_monster_big_obj_btm_;
  container_ptr layer_ground_;
  container_ptr effect_scene_;
  container_ptr layer_monster_big_obj_;
  container_ptr layer_sky_;
  std::shared_ptr<platform::tween> tween_;
  int show_dark_call_count_ = 0;
  bool did_add_event_ = false;
  platform::listener_handle dark_handle_;
  platform::listener_handle sort_all_handle_;
  platform::listener_handle sort_last_handle_;
};

}  // namespace vesk::stages::ingame_abstract::character
