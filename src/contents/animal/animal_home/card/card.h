#pragma once
// The animal home's card tab: the strip of animals, the shown animal's model, level,
// name with the pieces held, description, abilities with the levels that unlock them,
// owned badge and how it is got, and under a one-tab bar the level-up part. Listens to
// the animal logic's "select" and "level_up" while shown. Owned by the animal home.
#include <any>
#include <map>
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::animal::ui {
class animal;
}
namespace vesk::ui::common::card::lv {
class lv_abstract;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::animal::animal_home::tab {
class tab_list;
}

namespace vesk::contents::animal::animal_home::card {

namespace inven {
class inven;
}

class card : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 0;
  static constexpr int TAB_LEVELUP = 0;

  static std::shared_ptr<card> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool refresh() override;
  // The animal to show (an int index), or nothing to re-read the shown one.
  bool set_info(const std::any& in_data) override;

  int animal_index() const { return animal_index_; }
  const std::shared_ptr<vesk::ui::common::card::lv::lv_abstract>& lv() const { return lv_; }
  const std::shared_ptr<platform::image>& img_overlay() const { return img_overlay_; }
  const std::shared_ptr<platform::image>& img_line() const { return img_line_; }
  const std::shared_ptr<platform::image>& img_ability_symbol() const { return img_ability_symbol_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_ability() const { return txt_ability_; }
  const std::shared_ptr<platform::text_field>& txt_have_way() const { return txt_have_way_; }
  const std::shared_ptr<vesk::ui::util::gpu::text_button>& btn_party() const { return btn_party_; }
  const std::shared_ptr<inven::inven>& strip() const { return inven_; }
  const std::shared_ptr<::vesk::ui::common::part_abstract>& current_part() const { return current_part_; }
  const std::shared_ptr<vesk::obj::animal::ui::animal>& model() const { return model_; }

  void dispose() override;

 protected:
  explicit card(std::shared_ptr<platform::texture_atlas> in_atlas) : part_abstract(TYPE, std::move(in_atlas)) {}
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_tab(int in_type);
  void refresh_model();
  int animal_index_ = -1;
  int model_index_ = -1;
  std::shared_ptr<platform::image> img_top_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<platform::image> img_tab_bg_;
  std::shared_ptr<platform::display_object_container> model_layer_;
  std::shared_ptr<vesk::obj::animal::ui::animal> model_;
  std::shared_ptr<vesk::ui::common::card::lv::lv_abstract> lv_;
  std::shared_ptr<platform::image> img_ability_symbol_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_ability_title_;
  std::shared_ptr<platform::text_field> txt_ability_;
  std::shared_ptr<platform::text_field> txt_have_way_;
  std::shared_ptr<vesk::ui::util::gpu::text_button> btn_party_;
  std::shared_ptr<tab::tab_list> tab_list_;
  std::shared_ptr<inven::inven> inven_;
  std::map<int, std::shared_ptr<::vesk::ui::common::part_abstract>> parts_;
  std::shared_ptr<::vesk::ui::common::part_abstract> current_part_;
  platform::listener_handle select_listener_;
  platform::listener_handle level_up_listener_;
  platform::listener_handle tab_listener_;
};

}  // namespace vesk::contents::animal::animal_home::card
