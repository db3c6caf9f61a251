#pragma once
// The pages behind one guide tab, shown one at a time with a page counter and wrapping
// page arrows (hidden with a single page). A part keeps its page while another tab is
// shown. Owned by the guide.
#include <memory>
#include <vector>

#include "contents/guide/ui/guide_page.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class page_arrow;
}

namespace vesk::contents::guide::ui {

class guide_part : public ::vesk::ui::common::part_abstract {
 public:
  // The pages of each tab type (0 heroine to 5 other), in order.
  static std::vector<guide_page::page_data> pages_of(int in_type);
  static std::shared_ptr<guide_part> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // False for an index outside the pages (nothing changes).
  bool set_page(int in_index);
  int page_index() const { return page_index_; }
  const std::vector<std::shared_ptr<guide_page>>& pages() const { return pages_; }
  const std::shared_ptr<platform::text_field>& txt_counter() const { return txt_counter_; }
  const std::shared_ptr<::vesk::ui::common::page_arrow>& arrows() const { return arrows_; }

  void dispose() override;

 protected:
  guide_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(in_type, std::move(in_atlas)) {}
  void init() override;

 private:
  std::vector<std::shared_ptr<guide_page>> pages_;
  int page_index_ = 0;
  std::shared_ptr<platform::text_field> txt_counter_;
  std::shared_ptr<::vesk::ui::common::page_arrow> arrows_;
  platform::listener_handle arrow_listener_;
};

}  // namespace vesk::contents::guide::ui
