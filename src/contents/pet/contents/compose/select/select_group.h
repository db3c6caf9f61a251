#pragma once
// The 30 card slots of the compose panel, six columns of five rows in vector order (the
// fill order). Tapping a filled slot empties it, moves it to the end so the remaining
// cards close up, and sends "pet_compose_unselect" with its pet on the hub. ani() flashes
// the slots: brightness up to 1 over 1 s (composing is blocked meanwhile), then
// "ani_complete" on itself, then back to 0 after 0.5 s over 1 s. Owned by the panel.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::pet::contents::compose::select {

class select_item;

class select_group : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_ANI_COMPLETE = "ani_complete";
  static constexpr int COUNT = 30;
  static constexpr int COLUMNS = 6;
  static constexpr double GAP = 6;

  static std::shared_ptr<select_group> create(const std::shared_ptr<platform::texture>& in_bg);

  // False for a negative pet or a full group; fills the first empty slot otherwise.
  bool add(int32_t in_pet_index);
  void reset();
  int select_count() const;
  // Pet index -> slots holding it; empty unless all 30 slots are filled.
  std::map<int32_t, int32_t> make_dic() const;
  // The pets of the slots in vector order (-1 for empty).
  std::vector<int32_t> pets() const;
  select_item* slot(int in_position) const;
  void on_click(select_item* in_item);
  void ani();
  bool is_ani_ing() const { return is_ani_ing_; }
  double bright() const { return bright_; }
  void set_bright(double in_value);
  void dispose() override;

 protected:
  select_group() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_bg);
  void layout();

  std::vector<std::shared_ptr<select_item>> items_;
  std::vector<platform::listener_handle> item_listeners_;
  double bright_ = 0;
  bool is_ani_ing_ = false;
};

}  // namespace vesk::contents::pet::contents::compose::select
