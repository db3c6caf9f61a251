#pragma once
// One guide page: a picture under a question mark, the title, the subtitle on its band
// and the description, all from the text table. The picture is requested when the page
// is built. Takes no touches. Owned by its guide part (or by a screen that shows it over
// an empty list).
#include <memory>
#include <string>

#include "ui/common/page_abstract.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::guide::ui {

class guide_page : public ::vesk::ui::common::page_abstract {
 public:
  // What a page shows: text keys and the picture under the content address's images/.
  struct page_data {
    const char* title;
    const char* title_sub;
    const char* desc;
    const char* picture;
    double pic_x;
    double pic_y;
  };

  static std::shared_ptr<guide_page> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            const page_data& in_data);

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_title_sub() const { return txt_title_sub_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<vesk::ui::common::pic::pic>& pic() const { return pic_; }

  // Moves the text column (question mark, title, subtitle band, description) left so it
  // ends within in_width: a page standing in for a list narrower than the guide popup.
  void fit_texts_within(double in_width);

  void dispose() override;

 protected:
  guide_page(std::shared_ptr<platform::texture_atlas> in_atlas, const page_data& in_data)
      : atlas_(std::move(in_atlas)), data_(in_data) {}
  void init() override;
  void set_info();

 private:
  std::shared_ptr<platform::texture_atlas> atlas_;
  page_data data_;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::image> img_question_;
  std::shared_ptr<platform::image> img_title_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_title_sub_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::guide::ui
