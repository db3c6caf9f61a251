#pragma once
// A window holding a detail panel as the heroine's windows and the pet card do: it joins the
// panel's buttons from the equipment feature's list of them, or (unjoined) joins none, so
// that a test sees what the panel's taps open in either case.
#include <memory>
#include <utility>
#include <vector>

#include "contents/equipment/api/panel_joins.h"
#include "platform/display/display_object_container.h"
#include "ui/popup/gpu/popup.h"
#include "ui/stat_obj/detail/stat_obj_detail.h"

namespace vesk::equipment_screens_test {

class detail_holder : public ui::popup::gpu::popup {
 public:
  // Holds in_panel and joins in_joins (none: the panel is placed unjoined).
  void hold(const std::shared_ptr<ui::stat_obj::detail::stat_obj_detail>& in_panel,
            std::vector<contents::equipment::api::panel_join> in_joins) {
    add_child(in_panel);
    for (auto& j : in_joins)
      join_opener(std::move(j.name), std::move(j.button), j.opens, std::move(j.arg), std::move(j.before));
  }

 protected:
  // No kind of its own: placed on a layer it stays as it is, shown, without a build.
  detail_holder() : popup(-1, false, false, false) {}
};

}  // namespace vesk::equipment_screens_test
