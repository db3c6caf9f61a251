#pragma once
// The reset part of the artifact manage panel: a title, a sub-title, one row per owned
// artifact that a reset would refund (its picture, name with level and reset button,
// which opens the reset confirmation) and the artifact sort control. Owned by the panel.
#include <any>
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/artifact/ui/artifact_manage/artifact_list.h"
#include "contents/artifact/ui/artifact_manage/artifact_part.h"
#include "contents/artifact/ui/artifact_manage/artifact_row.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::artifact::ui::artifact_manage::reset {

class item : public artifact_row {
 public:
  static constexpr double HEIGHT = 110;
  // The window its reset button shows: the reset confirmation of the row's artifact.
  static constexpr unsigned RESET_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_ARTIFACT_RESET_CONFIRM;
  // The name its window joins the rows' reset buttons by, which a row's tap runs.
  static constexpr const char* RESET_JOIN = "reset_artifact";
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner);
  bool refresh() override;
  bool clear() override;
  // The reset button: tells the part its artifact, then runs the window's join, which shows
  // the confirmation for it.
  void on_reset();
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_reset() const { return btn_reset_; }

 protected:
  void init_parts() override;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_reset_;
};

using list = artifact_list<item>;

// What resetting an owned artifact gives back; 0 when it is not owned.
double refund_of(int32_t in_index);

}  // namespace vesk::contents::artifact::ui::artifact_manage::reset

namespace vesk::contents::artifact::ui::artifact_manage {

class artifact_reset : public artifact_part_of<reset::item> {
 public:
  static std::shared_ptr<artifact_reset> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init_etc() override;
  reset::list* reset_list() const { return rows(); }
  // The artifact of the row whose reset button was tapped last (-1: none yet), which the
  // window's join gives the confirmation.
  int32_t tapped_artifact() const { return tapped_artifact_; }
  void set_tapped_artifact(int32_t in_index) { tapped_artifact_ = in_index; }
  void dispose() override;

 protected:
  explicit artifact_reset(std::shared_ptr<platform::texture_atlas> in_atlas);
  double list_y() const override { return LIST_Y + 40; }

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_sub_;
  int32_t tapped_artifact_ = -1;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
