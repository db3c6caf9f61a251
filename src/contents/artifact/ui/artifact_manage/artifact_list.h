#pragma once
// The recycling list of the manage panel's parts: one row of Item per artifact index that
// the part's source gives for a sort control's kind and direction. A refill keeps the
// scroll position. Owned by its part's list holder.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/listv.h"

namespace vesk::contents::artifact::ui::artifact_manage {

template <class Item>
class artifact_list : public ::vesk::ui::gpu::list::listv {
 public:
  using align_data = ::vesk::ui::common::align_btn::obj::align_data;
  using source = std::function<std::vector<int32_t>(const align_data&)>;

  artifact_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
                source in_source)
      : listv(in_owner, std::move(in_viewport), 6, 0), source_(std::move(in_source)) {}

  // in_data: an align_data.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override {
    const auto* d = std::any_cast<align_data>(&in_data);
    if (!d || !source_) return false;
    std::vector<std::any> entries;
    for (int32_t i : source_(*d)) entries.emplace_back(i);
    const double keep = offset();
    const bool ok = fill(in_atlas, entries);
    if (keep < 0) (void)move(0, static_cast<int32_t>(keep));
    return ok;
  }

  // The row of the last fill that shows the artifact; null for none (a refill keeps the
  // rows it no longer needs for reuse, so only the first info_index() rows count).
  Item* get_item_using_artifact_index(int32_t in_index) const {
    if (in_index < 0) return nullptr;
    for (unsigned i = 0; i < info_index(); ++i) {
      auto* row = static_cast<Item*>(get_item(static_cast<int>(i)).get());
      if (row && row->artifact_index() == in_index) return row;
    }
    return nullptr;
  }

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override {
    return std::make_shared<Item>(in_atlas, this);
  }

 private:
  source source_;
};

}  // namespace vesk::contents::artifact::ui::artifact_manage
