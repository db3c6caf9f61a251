#pragma once
// The arena's ranking sub tab: the ranking page by page from rank 1 and, under it, the
// player's own record. Owned by the arena tab.
#include <memory>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal {
namespace obj {
class contents_rank;
}

namespace ranking {

class pvp_normal_ranking : public obj::paged_part {
 public:
  static constexpr double LIST_HEIGHT = 400;
  static std::shared_ptr<pvp_normal_ranking> create(int in_type,
                                                    const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const logic::data::pvp_ranking_list& ranking_list() const { return ranking_list_; }
  const std::shared_ptr<obj::contents_rank>& my_record() const { return my_record_; }
  void dispose() override;

 protected:
  using paged_part::paged_part;
  void init() override;
  void first_page() override;
  void next_page() override;
  bool take_page(const std::vector<std::string>* in_fields) override {
    return ranking_list_.set_info_from_server(in_fields);
  }
  bool take_names(const std::vector<std::string>* in_fields) override {
    return ranking_list_.set_name_from_server(in_fields);
  }
  void take_my_record(const std::vector<std::string>* in_fields) override;
  std::vector<std::any> entries() const override;
  std::size_t size() const override { return ranking_list_.size(); }
  std::shared_ptr<obj::paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  logic::data::pvp_ranking_list ranking_list_;
  std::shared_ptr<obj::contents_rank> my_record_;
};

}  // namespace ranking
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal
