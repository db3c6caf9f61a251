#pragma once
// The left half of the artifact home: a title, a help line, the overview line (how many
// artifacts the player owns and their summed levels) and a scrolling list with one line
// per ability id that the owned artifacts give, their ratios summed. Built and owned by
// the home; rebuilt on every refresh.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listv.h"

namespace vesk::platform {
class image;
class texture_atlas;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::artifact::ui::artifact_home::stat_parts {

// One ability total as a formatted line.
class item : public ::vesk::ui::gpu::list::sized_list_item<392, 34> {
 public:
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner);
  // False when the data is no ability.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<vesk::logic::ability::ability_stat_data> data_;
  std::shared_ptr<platform::text_field> txt_;
};

class list : public ::vesk::ui::gpu::list::listv {
 public:
  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Rebuilds the rows from the owned artifacts (in_data is not used); false without a mask.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::artifact::ui::artifact_home::stat_parts

namespace vesk::contents::artifact::ui::artifact_home {

class stat : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 432;
  static constexpr double HEIGHT = 640;
  static constexpr double LIST_Y = 150;

  explicit stat(std::shared_ptr<platform::texture_atlas> in_atlas);
  void build();
  // Builds the list once.
  void init_etc();
  // Rebuilds the list and the overview line; true.
  bool refresh();
  // One total per distinct ability id of the owned artifacts, in order of first
  // appearance; only the ratios are summed.
  static std::vector<std::shared_ptr<vesk::logic::ability::ability_stat_data>> make_totals();
  stat_parts::list* stat_list() const;
  const std::shared_ptr<platform::text_field>& txt_overview() const { return txt_overview_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::text_field> txt_overview_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
};

}  // namespace vesk::contents::artifact::ui::artifact_home
