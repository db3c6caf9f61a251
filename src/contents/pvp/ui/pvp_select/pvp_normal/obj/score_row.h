#pragma once
// A row of the arena's fight records and hall of fame: a kind caption, a name and a score
// on the ranking row's background. score_row_of<D> holds the row's entry; each list says
// which texts its entries give. Owned by its list.
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

// What a row shows of its entry.
struct score_texts {
  std::string kind;
  std::string name;
  long long score = 0;
};

class score_row : public paged_row {
 public:
  static constexpr double WIDTH = 422;
  static constexpr double HEIGHT = 60;
  using paged_row::paged_row;
  bool refresh() override;
  bool refresh_name() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  const std::shared_ptr<platform::text_field>& txt_kind() const { return txt_kind_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_score() const { return txt_score_; }

 protected:
  void init() override;
  virtual bool has_entry() const = 0;
  virtual void drop_entry() = 0;
  // The texts of the entry held; called only while there is one.
  virtual score_texts read_texts() const = 0;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_kind_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_score_;
};

// A row over entries of type D, whose texts in_texts reads (again on every refresh, so
// a name that arrives later shows).
template <class D>
class score_row_of : public score_row {
 public:
  using texts_of = score_texts (*)(const D&);
  score_row_of(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_list,
               texts_of in_texts)
      : score_row(std::move(in_atlas), in_list), texts_(in_texts) {}
  bool set_info(const std::any& in_data) override {
    const auto* data = std::any_cast<std::shared_ptr<D>>(&in_data);
    if (!data || !*data) return false;
    data_ = *data;
    return true;
  }
  const std::shared_ptr<D>& data() const { return data_; }

 protected:
  bool has_entry() const override { return data_ != nullptr; }
  void drop_entry() override { data_.reset(); }
  score_texts read_texts() const override { return texts_(*data_); }

 private:
  texts_of texts_;
  std::shared_ptr<D> data_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
