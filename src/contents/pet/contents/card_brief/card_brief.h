#pragma once
// The brief pet card: one pet, owned or not, without growth controls (name with job and
// card count, the animated model, stars, skill, star abilities, position/range/type
// line) and one bottom button by mode: add to a party (show), choose this pet (choice)
// or pick it for a trade (trade). Embedded by the brief card, pick result and choice card
// popups, which hear its "event_hide", "stat_click" and "ring_pet_overview_click".
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::pet::logic::data {
class pet_data;
}
namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::obj::pet::ui {
class pet;
}
namespace vesk::ui::common::card {
class btn_stat;
class btn_ring_pet_overview;
}  // namespace vesk::ui::common::card
namespace vesk::contents::pet::contents::card::obj {
class skill_desc;
class star_group_include_empty;
namespace ability {
class ability_group;
}
}  // namespace vesk::contents::pet::contents::card::obj

namespace vesk::contents::pet::contents::card_brief {

class card_brief : public platform::display_object_container {
 public:
  static constexpr int TYPE_SHOW = 0;
  static constexpr int TYPE_CHOICE = 1;
  static constexpr int TYPE_CHOICE_FOR_TRADE = 2;
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr const char* EVENT_RING_PET_OVERVIEW_CLICK = "ring_pet_overview_click";
  static constexpr const char* EVENT_PET_CHOICE = "pet_choice";
  static constexpr const char* EVENT_PET_CHOICE_FOR_TRADE = "pet_choice_for_trade";
  static constexpr double WIDTH = 470;
  static constexpr double HEIGHT = 700;
  static constexpr double MODEL_BOTTOM_Y = 230;

  static std::shared_ptr<card_brief> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            int in_type = TYPE_SHOW);
  // False for no pet record; in_info is the owned record or null.
  bool set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                const ::vesk::obj::pet::logic::info::pet_info* in_info);

  void on_close();
  void on_party();
  void on_choice();
  void on_trade();

  int type() const { return type_; }
  int32_t pet_index() const { return pet_index_; }
  bool is_choice_made() const { return is_choice_made_; }
  double height() const;
  double card_width() const;
  // The party button (show mode only); the tutorial points at it.
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_party() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_bottom() const { return btn_bottom_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<vesk::ui::common::card::btn_stat>& btn_stat() const { return btn_stat_; }
  const std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview>& btn_ring_pet_overview() const {
    return btn_ring_pet_overview_;
  }
  const std::shared_ptr<card::obj::star_group_include_empty>& stars() const { return stars_; }
  const std::shared_ptr<card::obj::ability::ability_group>& abilities() const { return ability_group_; }
  const std::shared_ptr<card::obj::skill_desc>& skill() const { return skill_desc_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_info() const { return txt_info_; }
  const std::shared_ptr<::vesk::obj::pet::ui::pet>& model() const { return model_; }
  void dispose() override;

 protected:
  explicit card_brief(int in_type) : type_(in_type) {}

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void set_model(int32_t in_pet_index);
  void layout_texts();
  void add_event();
  void remove_event();
  template <class F>
  void listen_child(platform::event_dispatcher& in_child, F in_fn);

  int type_;
  int32_t pet_index_ = -1;
  bool is_choice_made_ = false;
  bool is_listening_ = false;
  platform::listener_handle touch_unit_listener_;
  std::vector<platform::listener_handle> child_listeners_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<platform::display_object_container> layer_model_;
  std::shared_ptr<::vesk::obj::pet::ui::pet> model_;
  std::shared_ptr<card::obj::star_group_include_empty> stars_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_info_;
  std::shared_ptr<card::obj::skill_desc> skill_desc_;
  std::shared_ptr<card::obj::ability::ability_group> ability_group_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<vesk::ui::common::card::btn_stat> btn_stat_;
  std::shared_ptr<vesk::ui::common::card::btn_ring_pet_overview> btn_ring_pet_overview_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_bottom_;
};

}  // namespace vesk::contents::pet::contents::card_brief
