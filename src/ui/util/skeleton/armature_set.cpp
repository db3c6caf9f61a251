/*
 * Obtains an armature for the base class by asking the skeleton factory first and reading the file
 * only when the factory cannot serve the name. File bytes go to the factory, whose result arrives
 * in on_armature. That leads to take, to one forced reload or to a placeholder. take is the single
 * point where an armature is installed and EVENT_LOADED sent. A non-empty armature_name_ marks the
 * holder as in use, and late results are dropped once clear has emptied it.
 */
#include "ui/util/skeleton/armature_set.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "platform/core/trace.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"

namespace vesk::ui::util::skeleton {

namespace fl = common_lib::file_loader;
using common_lib::skeleton_loader::skeleton_factory;

armature_set::~armature_set() {
  // The loader may already be gone when this holder is destroyed, hence the is_alive test before
  // asking for its instance.
  if (load_callback_ && fl::file_loader::is_alive()) fl::file_loader::getInstance().reset_callback(load_callback_);
}

bool armature_set::init_using_loader(const std::string& in_file, const std::string& in_name, bool in_is_load_force) {
  // These are stored before any request because the callbacks read them when they run, and a
  // remake needs the file name again.
  filename_ = in_file;
  armature_name_ = in_name;
  is_load_force_ = in_is_load_force;
  // A forced load skips this shortcut, so the file is read again even if the factory knows the
  // name.
  if (!in_is_load_force && skeleton_factory::getInstance().check_preloading(in_name, factory_callback())) return true;
  if (load_callback_) fl::file_loader::getInstance().reset_callback(load_callback_);
  ++file_load_count_;
  load_callback_ = fl::make_callback<void(const std::string&, const std::string&)>(
      alive_.guard([this](const std::string& in_url, const std::string& in_bytes) {
        init_using_byte_array(in_url, std::vector<uint8_t>(in_bytes.begin(), in_bytes.end()), armature_name_);
      }));
  fail_callback_ = fl::make_callback<void(const std::string&)>(alive_.guard([this](const std::string& in_url) {
    if (armature_name_.empty()) return;
    platform::trace("armature set", "skeleton file missing : " + in_url);
    use_placeholder();
  }));
  fl::file_loader::getInstance().load_obj(in_file, load_callback_, fail_callback_);
  return true;
}

bool armature_set::init_using_byte_array(const std::string&, std::vector<uint8_t> in_bytes,
                                         const std::string& in_name) {
  if (in_bytes.empty()) return false;
  // The force flag comes from the last init_using_loader call, so a remake also makes the factory
  // parse the new bytes instead of reusing what it holds.
  skeleton_factory::getInstance().load_data_using_byte_array(in_name, in_bytes, factory_callback(), is_load_force_);
  return true;
}

const common_lib::skeleton_loader::armature_callback& armature_set::factory_callback() {
  // Built on first use and kept until clear drops it. It has to be rebuilt after that, because
  // clear renews alive_ and the old callback was guarded by the earlier token.
  if (!factory_callback_) {
    factory_callback_ = fl::make_callback<void(const std::shared_ptr<platform::armature>&)>(
        alive_.guard([this](const std::shared_ptr<platform::armature>& in_armature) { on_armature(in_armature); }));
  }
  return factory_callback_;
}

void armature_set::on_armature(const std::shared_ptr<platform::armature>& in_armature) {
  if (armature_name_.empty()) return;  // cleared meanwhile
  if (!in_armature || !in_armature->display()) {
    platform::trace("armature set", "set armature error! remake");
    // The broken data is removed by force, whatever its use count, so that the retry cannot pick
    // it up again. The first failure raises remake_count_ from 0 to 1 and reloads; the next one
    // finds the limit reached and takes the placeholder. The limit holds for the holder's whole
    // life, as clear does not reset the count.
    skeleton_factory::getInstance().remove_data(armature_name_, armature_name_, true);
    if (remake_count_ < MAX_REMAKE) {
      ++remake_count_;
      init_using_loader(filename_, armature_name_, true);
    } else {
      use_placeholder();
    }
    return;
  }
  take(armature_data{in_armature, in_armature->display()}, true);
}

void armature_set::use_placeholder() {
  auto a = platform::armature::create_placeholder(armature_name_);
  // A placeholder does not come from the factory, so it is taken as uncounted and clear will not
  // give back a use that was never taken.
  take(armature_data{a, a->display()}, false);
}

void armature_set::take(armature_data in_data, bool in_counted) {
  armature_ = std::move(in_data.armature);
  armature_clip_ = std::move(in_data.armature_clip);
  counted_ = in_counted;
  // The new armature begins halted and off the clock until start is called. The event goes out
  // last, so a listener may call start straight from its handler.
  stop();
  dispatch_event_with(EVENT_LOADED, armature_loaded_info{armature_clip_});
}

bool armature_set::clear(bool in_remove_from_cache) {
  // Pending requests are cut off before the base class releases the armature, so that no late
  // result installs a new one in a cleared holder. The base clear then reaches clear_clip through
  // the virtual call.
  if (load_callback_) fl::file_loader::getInstance().reset_callback(load_callback_);
  load_callback_.reset();
  fail_callback_.reset();
  factory_callback_.reset();
  alive_.renew();  // factory results still on their way are ignored
  return armature_base_set::clear(in_remove_from_cache);
}

bool armature_set::clear_clip() {
  if (!armature_clip_) return false;
  armature_clip_->remove_from_parent();
  armature_clip_->dispose();
  armature_clip_.reset();
  return true;
}

// Acts only on a clip that is already in; a show or hide before loading is not remembered.
void armature_set::show() {
  if (armature_clip_) armature_clip_->set_visible(true);
}

void armature_set::hide() {
  if (armature_clip_) armature_clip_->set_visible(false);
}

}  // namespace vesk::ui::util::skeleton
