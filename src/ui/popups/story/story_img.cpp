#include "ui/popups/story/story_img.h"

#include <string>
#include <utility>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/loaded_bitmap.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/popups/story/util_story_text.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::story {

using common_lib::file_loader::bitmap_ptr;
using common_lib::file_loader::file_loader;
using common_lib::file_loader::make_callback;
using kit = ui::util::gpu::util;

namespace {
constexpr uint32_t BLANK_COLOR = 0x141414;
constexpr float OUTLINE_WIDTH = 2;
// On a page whose picture is missing: the speech bubble the picture draws under its dark
// words, and the stand-in line of a page that has no words.
constexpr uint32_t PLATE_COLOR = 0xF2F2F2;
constexpr float PLATE_MARGIN = 6;
constexpr uint32_t STAND_IN_COLOR = 0x9A9A9A;
constexpr double STAND_IN_SIZE = 30;
constexpr double STAND_IN_W = 400, STAND_IN_H = 60;
// The line telling what a missing picture shows: in the middle of the page, in a light
// grey that reads on the blank page.
constexpr uint32_t SCENE_COLOR = 0xC8C8C8;
constexpr double SCENE_SIZE = 26;
constexpr double SCENE_W = 760, SCENE_H = 120;

// Dark words are drawn on light art (a speech bubble), not on the page's dark ground.
bool is_dark(uint32_t in_rgb) {
  const unsigned r = (in_rgb >> 16) & 0xFF, g = (in_rgb >> 8) & 0xFF, b = in_rgb & 0xFF;
  // The weights add up to 1000, so the brightness is compared in whole numbers against 128 of 255.
  // Pure red gives 255 * 299 = 76245, below 128000 and so dark; pure green gives 149685 and is
  // light.
  return r * 299 + g * 587 + b * 114 < 128 * 1000;
}
}  // namespace

// The handlers need weak_from_this(), which works only after construction, hence the separate
// init_handlers() call.
std::shared_ptr<story_img> story_img::create(std::string in_full_img_path, int in_img_count, int in_story_index) {
  auto img = platform::make_node<story_img>(std::move(in_full_img_path), in_img_count, in_story_index);
  img->init_handlers();
  return img;
}

story_img::story_img(std::string in_full_img_path, int in_img_count, int in_story_index)
    : full_img_path_(std::move(in_full_img_path)),
      img_count_(in_img_count),
      story_index_(in_story_index),
      util_story_text_(std::make_unique<util_story_text>(this)) {
  // Pages take no touches: they change only through the popup's arrows.
  set_touchable(false);
}

// Needs the full util_story_text type, which the header only declares.
story_img::~story_img() = default;

void story_img::init_handlers() {
  std::weak_ptr<display_object> weak = weak_from_this();
  auto self_of = [](display_object& in_obj) -> story_img& { return static_cast<story_img&>(in_obj); };
  // Both callbacks are kept as members: the same pair serves every request, and dispose() needs
  // on_loaded_ to withdraw it from the loader.
  on_loaded_ = make_callback<void(const std::string&, const bitmap_ptr&)>(platform::weak_call(
      weak, [self_of](display_object& in_self, const std::string& in_url, const bitmap_ptr& in_bitmap) {
        self_of(in_self).on_loaded(in_url, in_bitmap);
      }));
  on_failed_ = make_callback<void(const std::string&)>(platform::weak_call(
      weak, [self_of](display_object& in_self, const std::string& in_url) { self_of(in_self).on_failed(in_url); }));
  add_event_listener(
      platform::display_events::ADDED_TO_STAGE, [this](const platform::common_event&) { load(); }, this);
}

void story_img::load() {
  // Both the popup and the added-to-stage event may call this; did_start_ keeps a second call from
  // starting a second chain.
  if (did_start_ || is_disposed()) return;
  did_start_ = true;
  remove_event_listeners(platform::display_events::ADDED_TO_STAGE);
  load_next();
}

void story_img::load_next() {
  if (is_disposed()) return;
  // File names count from 1. With two pictures, 1 and 2 are requested and the third call, at 3,
  // ends the chain. The first page is set before the event, so that a listener already finds a
  // current page with its words.
  if (next_name_ > img_count_) {
    is_loaded_ = true;
    set_page(0);
    dispatch_event_with(EVENT_COMPLETE_LOAD);
    return;
  }
  // One request at a time, the next from the answer of the one before: the pages fill
  // in order.
  loading_url_ = conf::cdnurl() + logic::enums::IMG_BASE_PATH + full_img_path_ + std::to_string(next_name_) + ".jpg";
  // Counted up before the request, so that an answer arriving inside load_img() would move on to
  // the next picture and not ask for the same one. For the folder "full_img/story/intro/" and
  // number 3 the address ends in "full_img/story/intro/3.jpg".
  ++next_name_;
  file_loader::getInstance().load_img(loading_url_, on_loaded_, on_failed_, true);
}

void story_img::on_loaded(const std::string& in_url, const bitmap_ptr& in_bitmap) {
  // Only the picture being waited for is accepted. The address is cleared once handled, so a
  // repeated answer for it no longer matches and cannot add a second page.
  if (in_url != loading_url_ || is_disposed()) return;
  std::shared_ptr<platform::texture> tex;
  if (in_bitmap && in_bitmap->has_pixels() && in_bitmap->texture()) {
    // A texture of our own over the decoded pixels: the loader drops its copy.
    const auto& source = in_bitmap->texture();
    tex = platform::texture::from_region(
        source, platform::rectangle{0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())});
  }
  // Must come before loading_url_ is cleared, because on_failed() makes the same comparison and
  // would drop the call.
  if (!tex) {
    on_failed(in_url);
    return;
  }
  loading_url_.clear();
  add_page(tex);
  load_next();
}

void story_img::on_failed(const std::string& in_url) {
  if (in_url != loading_url_ || is_disposed()) return;
  platform::trace("story_img", "picture not loaded, blank page: " + in_url);
  loading_url_.clear();
  // Made at the first failure and then reused; while it is null, no page has failed.
  if (!blank_) blank_ = kit::solid_texture(static_cast<int>(PAGE_WIDTH), static_cast<int>(PAGE_HEIGHT), BLANK_COLOR);
  add_page(blank_);
  load_next();
}

// Stretches any picture to the page size and keeps it hidden until set_page() picks it. If no
// image could be made, no page is added, which is why the last page is judged by pages_ and not by
// img_count_.
void story_img::add_page(const std::shared_ptr<platform::texture>& in_texture) {
  auto page = kit::init_img_using_texture(this, in_texture, 0, 0, static_cast<int>(pages_.size()));
  if (!page) return;
  page->set_local_size(PAGE_WIDTH, PAGE_HEIGHT);
  page->set_touchable(false);
  page->set_visible(false);
  pages_.push_back(page);
}

bool story_img::set_page(int in_index) {
  // Checked before anything changes, so a refused index leaves the page and its words as they are.
  if (in_index < 0 || in_index >= static_cast<int>(pages_.size())) return false;
  for (auto& page : pages_) page->set_visible(false);
  pages_[static_cast<std::size_t>(in_index)]->set_visible(true);
  clear_texts();
  // Must be set before the words are laid out: add_text_using_str() asks is_blank_page(), which
  // reads this index, whether dark words need a plate.
  current_index_ = in_index;
  const bool has_words = util_story_text_ && util_story_text_->refresh(story_index_, in_index);
  if (is_blank_page()) {
    // Without its picture a page tells what its picture shows, where the story has such a
    // line ("STORY_SCENE_<episode>_<page>"), under the page's own words; a page with
    // neither would be an empty screen: it says which picture it stands for.
    const auto& lang = logic::lang::lang_manager::getInstance();
    // The story index is used as it is and the page counts from 1: story 2 at index 0 looks for
    // "STORY_SCENE_2_1".
    const std::string scene_key = "STORY_SCENE_" + std::to_string(story_index_) + "_" + std::to_string(in_index + 1);
    const bool has_scene = logic::lang::lang_enum::idx_using_str(scene_key) >= 0;
    if (has_scene || !has_words) {
      const double w = has_scene ? SCENE_W : STAND_IN_W, h = has_scene ? SCENE_H : STAND_IN_H;
      stand_in_ = kit::init_text(this, (PAGE_WIDTH - w) * 0.5, (PAGE_HEIGHT - h) * 0.5, w, h,
                                 has_scene ? SCENE_SIZE : STAND_IN_SIZE, has_scene ? SCENE_COLOR : STAND_IN_COLOR,
                                 common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
    }
    if (stand_in_) {
      kit::set_text(stand_in_.get(), has_scene ? lang.get_text_using_str(scene_key)
                                               : lang.fill(lang.get_text_using_str("STORY_PAGE_STAND_IN"),
                                                           {std::to_string(in_index + 1)}));
      stand_in_->set_touchable(false);
    }
  }
  return true;
}

// Compares the texture pointer, not the pixels, which works because all failed pages share blank_.
// The range test covers the time before the first page and after disposal, when the index is 0 but
// the list is empty.
bool story_img::is_blank_page() const {
  if (current_index_ < 0 || current_index_ >= static_cast<int>(pages_.size())) return false;
  const auto& tex = pages_[static_cast<std::size_t>(current_index_)]->get_texture();
  return blank_ && tex == blank_;
}

bool story_img::prev_page() {
  if (is_first_page()) return false;
  return set_page(current_index_ - 1);
}

// Needs no test of its own: from index 2 of three pages it asks for 3, which set_page() refuses.
bool story_img::next_page() { return set_page(current_index_ + 1); }

// Looks the key up in the current texts and passes all else on unchanged.
bool story_img::add_text(const std::string& in_key, double in_x, double in_y, double in_width, double in_height,
                         double in_size, uint32_t in_color, const std::string& in_halign, const std::string& in_valign,
                         double in_rotation, int64_t in_outline) {
  return add_text_using_str(logic::lang::lang_manager::getInstance().get_text_using_str(in_key), in_x, in_y, in_width,
                            in_height, in_size, in_color, in_halign, in_valign, in_rotation, in_outline);
}

bool story_img::add_text_using_str(const std::string& in_text, double in_x, double in_y, double in_width,
                                   double in_height, double in_size, uint32_t in_color, const std::string& in_halign,
                                   const std::string& in_valign, double in_rotation, int64_t in_outline) {
  if (is_disposed()) return false;
  if (is_dark(in_color) && is_blank_page()) {
    // Added before the text field, so that it is drawn beneath the words. The margin applies on
    // every side: a box of 200 x 50 at 100, 40 gets a plate of 212 x 62 at 94, 34.
    auto plate = platform::quad::create(static_cast<float>(in_width + 2 * PLATE_MARGIN),
                                        static_cast<float>(in_height + 2 * PLATE_MARGIN), PLATE_COLOR);
    plate->set_position(static_cast<float>(in_x - PLATE_MARGIN), static_cast<float>(in_y - PLATE_MARGIN));
    plate->set_touchable(false);
    add_child(plate);
    plates_.push_back(plate);
  }
  auto field = kit::init_text(this, in_x, in_y, in_width, in_height, in_size, in_color,
                              common_lib::font::font_finder::getInstance().normal_font(), in_halign, in_valign);
  if (!field) return false;
  kit::set_text(field.get(), in_text);
  field->set_rotation(static_cast<float>(in_rotation));
  // -1 stands for no outline. The parameter has 64 bits, so even the colour 0xFFFFFFFF stays
  // distinct from it.
  if (in_outline != -1) field->set_outline(OUTLINE_WIDTH, static_cast<uint32_t>(in_outline));
  texts_.push_back(field);
  return true;
}

void story_img::clear_texts() {
  for (auto& field : texts_) kit::clear_text(field);
  texts_.clear();
  for (auto& plate : plates_) plate->remove_from_parent(true);
  plates_.clear();
  stand_in_ = kit::clear_text(stand_in_);
}

void story_img::dispose() {
  if (is_disposed()) return;
  // Withdrawn first, as a request may still be under way.
  if (on_loaded_) file_loader::getInstance().reset_callback(on_loaded_);
  clear_texts();
  for (auto& page : pages_) {
    // A blank page's texture is shared; the loaded ones are ours.
    if (auto tex = page->get_texture(); tex && tex != blank_) kit::clear_texture(tex);
    kit::clear_img(page, false);
  }
  pages_.clear();
  // Only after the loop, which compares each page's texture with it; clearing it there would
  // repeat for every failed page.
  blank_ = kit::clear_texture(blank_);
  if (util_story_text_) util_story_text_->dispose();
  util_story_text_.reset();
  full_img_path_.clear();
  img_count_ = 0;
  story_index_ = -1;
  current_index_ = 0;
  loading_url_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::ui::popups::story
