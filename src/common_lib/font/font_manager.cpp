/*
 * Records the outline font names and announces once that text can be drawn. init records "arial"
 * at once; "notosans" follows directly on iOS, and elsewhere after the package has been fetched
 * and its signature checked. Success, a refused package and a failed fetch all end in send_ready,
 * so a waiting listener is released either way. clear returns the singleton to its state before
 * init.
 */
#include "common_lib/font/font_manager.h"

#include <stdexcept>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/log/log.h"
#include "platform/core/reset_registry.h"

namespace vesk::common_lib::font {

namespace {
// TrueType, OpenType and collection signatures.
bool is_font_file(const std::string& in_bytes) {
  // The size test comes first because the view below reads four bytes without checking.
  if (in_bytes.size() < 12) return false;
  std::string_view head(in_bytes.data(), 4);
  // The explicit length 4 is needed: the literal starts with a zero byte and would otherwise be
  // read as empty.
  return head == std::string_view("\0\1\0\0", 4) || head == "OTTO" || head == "true" || head == "ttcf";
}
}  // namespace

font_manager& font_manager::getInstance() {
  static font_manager instance;
  // A function-local static joins the reset registry on the first call only, after the instance
  // exists.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

font_manager::font_manager() {
  on_package_ = file_loader::make_callback<void(const std::string&, const std::string&)>(
      [](const std::string&, const std::string& in_bytes) { getInstance().on_package(in_bytes); });
  on_package_fail_ = file_loader::make_callback<void(const std::string&)>([](const std::string& in_url) {
    logic::log::log::getInstance().print_trace(TAG, "font package not loaded : " + in_url);
    getInstance().send_ready();
  });
}

void font_manager::init() {
  // Recorded before the load starts, so the fallback name is there while the package is under way.
  record_font(TYPE_ARIAL, "arial", nullptr);
  if (logic::enums::is_ios()) {
    record_font(TYPE_NOTOSANS, "notosans", nullptr);
    send_ready();
    return;
  }
  file_loader::file_loader::getInstance().load_font(conf::baseurl() + PACKAGE_PATH, on_package_, on_package_fail_);
}

void font_manager::on_package(const std::string& in_bytes) {
  // The result is ignored on purpose of flow: a refused package leaves the type unrecorded, and
  // the ready signal still follows.
  record_font(TYPE_NOTOSANS, "notosans", &in_bytes);
  send_ready();
}

bool font_manager::record_font(int in_type, const std::string& in_name, const std::string* in_font_bytes) {
  try {
    // Null bytes skip the check. The throw is caught below, before the name is stored.
    if (in_font_bytes && !is_font_file(*in_font_bytes)) throw std::runtime_error("not a font package");
    // The desktop text renderer resolves "notosans" through its name table (a
    // Korean-capable font of the system or of the content folder) and registers no font
    // from bytes, so the checked package only unlocks the name here.
    font_names_[in_type] = in_name;
    return true;
  } catch (const std::exception& e) {
    logic::log::log::getInstance().print_trace(TAG, std::string("font register error : ") + e.what());
    return false;
  }
}

void font_manager::send_ready() {
  if (ready_) return;
  // Set before dispatching, so a listener that leads back here cannot send the event twice.
  ready_ = true;
  dispatch_event_with(EVENT_COMPLETE_LOAD, std::any{});
}

std::string font_manager::get_font_name(int in_type) const {
  auto it = font_names_.find(in_type);
  return it == font_names_.end() ? std::string() : it->second;
}

void font_manager::clear() {
  file_loader::file_loader::getInstance().reset_callback(on_package_);
  font_names_.clear();
  // Lets a later init send the signal again; listeners must be added anew, since they are removed
  // next.
  ready_ = false;
  remove_event_listeners();
}

}  // namespace vesk::common_lib::font
