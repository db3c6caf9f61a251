#pragma once
// The compose panel, shown by the pet management popup in place of the party panel
// while the compose tab is open: 30 card slots and the two actions of the compose mode
// (normal cards or premium cards). While shown it takes a card of a tapped list row into
// the first empty slot ("pet_compose_select" -> "pet_compose_select_complete"), recounts
// on "pet_compose_unselect" and starts over on "pet_compose_reset". A confirmed action
// composes: 30 cards and the action's rubies into one ticket, all or nothing; after the
// slots' flash it empties them, asks the list to rebuild and names the ticket won.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::compose {

namespace select {
class select_group;
}
namespace obj {
class action_abstract;
}

class compose : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 640;
  static constexpr int32_t PAY_RUBY = 4;

  static std::shared_ptr<compose> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  void show(int in_mode);
  void hide();
  // Mode 0 or 1: empties the slots, recounts and shows that mode's pair of actions;
  // false, nothing changed, for any other mode.
  bool set_info(int in_mode);
  bool select_card(int32_t in_pet_index);
  void recount();
  // False, nothing shown, while the slots flash or for a negative ticket kind.
  bool do_compose(double in_cost, const std::string& in_reason, int32_t in_pick_type);

  const std::shared_ptr<select::select_group>& select_group() const { return select_group_; }
  // 0 normal to normal, 1 normal to premium, 2 premium to normal, 3 premium to premium.
  const std::shared_ptr<obj::action_abstract>& action(int in_i) const { return actions_[in_i]; }
  // The action tapped last (-1: none yet), whose confirmation the pet window's join shows.
  int tapped_action() const { return tapped_action_; }
  void set_tapped_action(int in_i) { tapped_action_ = in_i; }
  int32_t compose_pick_free_type() const { return compose_pick_free_type_; }
  bool is_listening() const { return is_listening_; }
  void dispose() override;

 protected:
  compose() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void add_event();
  void remove_event();
  void on_ani_complete();
  static void show_card_message();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<select::select_group> select_group_;
  std::array<std::shared_ptr<obj::action_abstract>, 4> actions_;
  int tapped_action_ = -1;
  std::vector<platform::listener_handle> own_listeners_;
  std::vector<platform::listener_handle> hub_listeners_;
  int32_t compose_pick_free_type_ = -1;
  bool is_listening_ = false;
};

}  // namespace vesk::contents::pet::contents::compose
