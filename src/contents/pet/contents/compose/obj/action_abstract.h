#pragma once
// One compose action of the compose panel: its title (the ticket it grants), the
// description of the cards it takes and still misses, and its compose button. A tap on
// the button opens the compose confirmation (kind 99); its yes sends "do_action" on the
// action, on which the panel composes with the action's cost, reason and ticket kind.
// The four actions differ only in their values (see the named subclasses). Owned by the
// compose panel.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::compose::obj {

class btn_compose;

class action_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_DO_ACTION = "do_action";
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 120;
  // The window a tap on the compose button opens: the compose confirmation.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_PET_COMPOSE_CONFIRM;
  // The names the pet window joins the upper and the lower action of the mode by.
  static constexpr const char* UPPER_JOIN = "compose_upper_action";
  static constexpr const char* LOWER_JOIN = "compose_lower_action";

  // Redraws the description for that many filled slots.
  void set_info(int in_card_count);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Tells the compose panel it was tapped, then runs the window's join of its place (the
  // upper or the lower), which shows the confirmation.
  void on_click();
  // The confirmation's argument: the action's pick type and the go-ahead that composes.
  std::any confirm_arg();

  int32_t pick_type() const { return pick_type_; }
  double cost() const { return cost_; }
  const std::string& reason() const { return reason_; }
  int32_t need_star_min() const { return need_star_min_; }
  int32_t need_star_max() const { return need_star_max_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<btn_compose>& btn() const { return btn_; }
  void dispose() override;

 protected:
  action_abstract(double in_cost, int32_t in_pick_type, int32_t in_need_star_min, int32_t in_need_star_max,
                  std::string in_reason)
      : cost_(in_cost),
        pick_type_(in_pick_type),
        need_star_min_(in_need_star_min),
        need_star_max_(in_need_star_max),
        reason_(std::move(in_reason)) {}
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  template <class T>
  static std::shared_ptr<T> make(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
    auto out = platform::make_node<T>();
    out->build(in_atlas);
    return out;
  }

 private:
  double cost_;
  int32_t pick_type_;
  int32_t need_star_min_;
  int32_t need_star_max_;
  std::string reason_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<btn_compose> btn_;
  platform::listener_handle click_listener_;
};

// Cards of 1- to 3-star pets into a 1-3 star ticket, 300 rubies.
class action_normal_to_normal : public action_abstract {
 public:
  static std::shared_ptr<action_normal_to_normal> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  action_normal_to_normal() : action_abstract(300, 5, 1, 3, "pet_card_compose_normal_to_normal") {}
};
// Cards of 1- to 3-star pets into a 4-5 star ticket, 500 rubies.
class action_normal_to_premium : public action_abstract {
 public:
  static std::shared_ptr<action_normal_to_premium> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  action_normal_to_premium() : action_abstract(500, 6, 1, 3, "pet_card_compose_normal_to_premium") {}
};
// Cards of 4- and 5-star pets into a 1-3 star ticket, 200 rubies.
class action_premium_to_normal : public action_abstract {
 public:
  static std::shared_ptr<action_premium_to_normal> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  action_premium_to_normal() : action_abstract(200, 5, 4, 5, "pet_card_compose_premium_to_normal") {}
};
// Cards of 4- and 5-star pets into a 4-5 star ticket, 300 rubies.
class action_premium_to_premium : public action_abstract {
 public:
  static std::shared_ptr<action_premium_to_premium> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  action_premium_to_premium() : action_abstract(300, 6, 4, 5, "pet_card_compose_premium_to_premium") {}
};

}  // namespace vesk::contents::pet::contents::compose::obj
