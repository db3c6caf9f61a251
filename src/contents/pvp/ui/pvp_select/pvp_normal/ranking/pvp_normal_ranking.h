#pragma once
// The arena's ranking sub tab: the ranking page by page from rank 1 and, under it, the
// player's own record. Owned by the arena tab.
#include <memory>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part_of.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {
namespace obj {
class contents_rank;
}

namespace ranking {

class pvp_normal_ranking : public obj::paged_part_of<logic::data::pvp_ranking_list> {
 public:
  static constexpr double LIST_HEIGHT = 400;
  static std::shared_ptr<pvp_normal_ranking> create(int in_type,
                                                    const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const std::shared_ptr<obj::contents_rank>& my_record() const { return my_record_; }
  void dispose() override;

 protected:
  using paged_part_of::paged_part_of;
  void init() override;
  void first_page() override;
  void next_page() override;
  void take_my_record(const std::vector<std::string>* in_fields) override;
  std::shared_ptr<obj::paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  std::shared_ptr<obj::contents_rank> my_record_;
};

}  // namespace ranking
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
