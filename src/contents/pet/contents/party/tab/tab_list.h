#pragma once
// The party tabs of the party panel, one per party record, side by side; a tab's type is
// its party index. Owned by the party panel.
#include <memory>

#include "contents/pet/contents/tab/pet_tab_bar.h"

namespace vesk::contents::pet::contents::party::tab {

class tab_list : public contents::tab::pet_tab_bar {
 public:
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pet::contents::party::tab
