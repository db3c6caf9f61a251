#pragma once
// The ranking popup's tab 5: the fixed hall-of-fame entries under a short help text. It
// asks the server for nothing. Owned by the ranking popup.
#include <memory>

#include "contents/ranking/ui/obj/list_part.h"
#include "contents/ranking/ui/obj/rows_list.h"

namespace vesk::contents::ranking::logic::hall_of_fame {
class hall_of_fame_manager;
}

namespace vesk::contents::ranking::ui::hall_of_fame {

class ranking_hall_of_fame : public obj::list_part {
 public:
  static constexpr int TYPE = 5;
  static constexpr double LIST_Y = 40;

  static std::shared_ptr<ranking_hall_of_fame> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  void dispose() override;

  std::shared_ptr<obj::rows_list> rows() const { return rows_as<obj::rows_list>(); }
  const std::shared_ptr<logic::hall_of_fame::hall_of_fame_manager>& manager() const { return manager_; }

 protected:
  explicit ranking_hall_of_fame(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<logic::hall_of_fame::hall_of_fame_manager> manager_;
};

}  // namespace vesk::contents::ranking::ui::hall_of_fame
