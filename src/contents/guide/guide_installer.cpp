/*
 * Offers a guide page to other screens through the service registry, so they need not include the
 * guide's own classes.
 */
#include "contents/guide/guide_installer.h"

#include <memory>

#include "contents/guide/ui/guide.h"
#include "contents/guide/ui/guide_page.h"
#include "contents/guide/ui/guide_part.h"
#include "logic/services/guide_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::guide {

namespace {

// Selects which guide part's pages make_page1 draws from.
constexpr int TYPE_PET = 2;

struct guides : ::vesk::logic::services::guide_service {
  std::shared_ptr<platform::display_object> make_page1(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       double in_width) override {
    const auto pages = ui::guide_part::pages_of(TYPE_PET);
    // Callers must be ready for null: front() on an empty list would be undefined.
    if (pages.empty()) return nullptr;
    auto page = ui::guide_page::create(in_atlas, pages.front());
    // Runs after create because it shifts nodes that exist only once the page is built.
    page->fit_texts_within(in_width);
    return page;
  }
};

}  // namespace

void guide_installer::install() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::guide_service>(std::make_shared<guides>());
}

VESK_START_UP(features, guide, &guide_installer::install)

}  // namespace vesk::contents::guide
