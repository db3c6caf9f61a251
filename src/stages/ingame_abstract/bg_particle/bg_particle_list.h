#pragma once
// The battle stage's weather: the current weather type and one weather item (rain,
// smoke or fog) in every weather container announced to it, at most one per container.
// Items stay until the type changes or the list is disposed. Not a display object.
#include <memory>
#include <vector>

namespace vesk::platform {
class display_object_container;
}

namespace vesk::stages::ingame_abstract::bg_particle {

class bg_particle_item;

class bg_particle_list {
 public:
  using container_ptr = std::shared_ptr<platform::display_object_container>;

  bg_particle_list();
  ~bg_particle_list();
  bg_particle_list(const bg_particle_list&) = delete;
  bg_particle_list& operator=(const bg_particle_list&) = delete;

  // 5 or more (a negative type arrives as a large value) or the current type: false,
  // nothing changes; otherwise the type becomes current and every item is cleared.
  bool refresh(unsigned in_type);
  // One item of the current type in the container (none in front for smoke and fog);
  // false when nothing was made.
  bool check_make_item(const container_ptr& in_container, bool in_is_front);
  void dispose();

  int current_type() const { return current_type_; }
  const std::vector<std::shared_ptr<bg_particle_item>>& items() const { return items_; }

 private:
  void clear_items();

  int current_type_ = -1;
  std::vector<std::shared_ptr<bg_particle_item>> items_;
};

}  // namespace vesk::stages::ingame_abstract::bg_particle
