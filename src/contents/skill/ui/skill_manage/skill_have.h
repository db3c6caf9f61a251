#pragma once
// The owned-skills page of the skill management panel: a grid of the learned skills that
// have a skill shop row, each with its equip control, and the skill sort control.
// Selecting a row sends "show_skill_detail"; equipping puts the skill in the first free
// fitting slot of the page's skill set. Owned by the panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/skill/ui/skill_manage/learned_list_util.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_skill;
}
namespace vesk::ui::common::pic {
class pic_skill;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::skill::ui::skill_manage::skill_have {

class list;

class item : public learned_row<item> {
 public:
  static constexpr double WIDTH = 164;
  static constexpr double HEIGHT = 130;
  // The name of an equipped skill.
  static constexpr uint32_t EQUIPPED_COLOR = 0x66FF66;
  using learned_row::learned_row;
  bool refresh() override;
  bool clear() override;
  bool select();
  bool unselect();
  void on_tap();
  void on_equip();
  const std::shared_ptr<::vesk::ui::common::pic::pic_skill>& pic() const { return pic_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  bool is_selected() const { return is_selected_; }

 protected:
  void init() override;

 private:
  list* have_list() const;

  bool is_selected_ = false;
  std::shared_ptr<platform::image> img_select_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_equip_;
  platform::listener_handle touch_;
};

class list : public skill_rows<item, ::vesk::ui::gpu::list::listvh> {
 public:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
       int32_t in_set_index);
  // in_data: an align_data.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
  // True when the row is already selected; otherwise selects it and sends "show_skill_detail".
  bool select(item* in_row);
  bool select_using_skill_index(int32_t in_skill_index);
  bool unselect();
  bool refresh_item(int32_t in_skill_index);
  bool clear() override;
  int32_t set_index() const { return set_index_; }
  item* selected() const { return selected_; }

 private:
  item* selected_ = nullptr;
  int32_t set_index_;
};

}  // namespace vesk::contents::skill::ui::skill_manage::skill_have

namespace vesk::contents::skill::ui::skill_manage {

// The base of the owned and reset pages: a list holder and the skill sort control.
class learned_page : public skill_page {
 public:
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 480;
  learned_page(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init_etc() override;
  bool set_info(const std::any& in_data) override;
  ::vesk::ui::gpu::list::list* get_list() const;
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_skill>& align_btn() const { return align_btn_; }
  void dispose() override;

 protected:
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) = 0;
  virtual double list_y() const { return 54; }
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_skill> align_btn_;
};

class skill_have_page : public learned_page {
 public:
  static constexpr int STATE_FIND_SLOT = 41;
  static constexpr int STATE_FIND_EQUIP_BTN = 42;
  skill_have_page(std::shared_ptr<platform::texture_atlas> in_atlas, int32_t in_set_index);
  skill_have::list* have_list() const;
  // The tutorial's requests for the picture and the equip control of its skill's row.
  void on_tutorial_state(int in_state);
  void dispose() override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override;
  bool add_event() override;

 private:
  int32_t set_index_;
};

}  // namespace vesk::contents::skill::ui::skill_manage
