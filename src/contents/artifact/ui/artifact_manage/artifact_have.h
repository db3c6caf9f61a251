#pragma once
// The level-up part of the artifact manage panel: one row per owned artifact (its
// picture, name with level, abilities, growth per level and the level-up button with its
// price), the guide page while nothing is owned, and the blood-tear counter, which opens
// the blood tear detail popup. Owned by the panel.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/ui/artifact_manage/artifact_list.h"
#include "contents/artifact/ui/artifact_manage/artifact_part.h"
#include "contents/artifact/ui/artifact_manage/artifact_row.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::ui::artifact_manage::have {

class item : public artifact_row {
 public:
  using artifact_row::artifact_row;
  // in_data: the artifact index of an owned artifact.
  bool refresh() override;
  bool clear() override;
  // The level-up button: one level for its price.
  void on_level_up();
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_level_up() const { return btn_level_up_; }

 protected:
  void init_parts() override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_level_up_;
};

using list = artifact_list<item>;

}  // namespace vesk::contents::artifact::ui::artifact_manage::have

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_have : public artifact_part_of<have::item> {
 public:
  static constexpr std::string_view GUIDE_PIC = "full_img/guide/artifact/1.png";
  // The window a tap on the counter shows: the blood tear detail.
  static constexpr unsigned BLOOD_TEAR_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_BLOOD_TEAR_DETAIL;
  // The name its window joins the counter by, which the counter's tap runs.
  static constexpr const char* BLOOD_TEAR_JOIN = "blood_tear";
  static std::shared_ptr<artifact_have> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init_etc() override;
  // Refills the list, shows the guide only while nothing is owned, refreshes the counter.
  bool set_info(const std::any& in_data) override;
  have::list* have_list() const { return rows(); }
  const std::shared_ptr<platform::display_object_container>& guide() const { return guide_; }
  const std::shared_ptr<platform::text_field>& txt_blood_tear() const { return txt_blood_tear_; }
  const std::shared_ptr<platform::button>& btn_blood_tear() const { return btn_blood_tear_; }
  void refresh_blood_tear();
  // A tap on the counter.
  void on_blood_tear();
  void dispose() override;

 protected:
  explicit artifact_have(std::shared_ptr<platform::texture_atlas> in_atlas);
  // The wallet's blood tear changes.
  platform::listener_handle listen_while_on() override;

 private:
  void build_guide();

  std::shared_ptr<platform::display_object_container> guide_;
  std::shared_ptr<::vesk::ui::common::pic::pic> guide_pic_;
  std::shared_ptr<platform::text_field> txt_blood_tear_;
  std::shared_ptr<platform::button> btn_blood_tear_;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
