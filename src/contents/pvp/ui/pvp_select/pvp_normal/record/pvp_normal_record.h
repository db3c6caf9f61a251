#pragma once
// The arena's fight-record sub tab: the player's fights from the highest record number down. Owned by the arena tab.
#include <memory>

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_part.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record {

class pvp_normal_record : public obj::paged_part {
 public:
  static constexpr double LIST_HEIGHT = 489;
  static std::shared_ptr<pvp_normal_record> create(int in_type,
                                                   const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const logic::data::pvp_record_list& ranking_list() const { return ranking_list_; }

 protected:
  using paged_part::paged_part;
  void first_page() override;
  void next_page() override;
  bool take_page(const std::vector<std::string>* in_fields) override {
    return ranking_list_.set_info_from_server(in_fields);
  }
  bool take_names(const std::vector<std::string>* in_fields) override {
    return ranking_list_.set_name_from_server(in_fields);
  }
  std::vector<std::any> entries() const override {
    return std::vector<std::any>(ranking_list_.items().begin(), ranking_list_.items().end());
  }
  std::size_t size() const override { return ranking_list_.size(); }
  std::shared_ptr<obj::paged_list> make_list(std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  logic::data::pvp_record_list ranking_list_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record
