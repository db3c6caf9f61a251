/*
 * Checks the texture atlas loader and its queue, the image manager that groups atlases, and the
 * particle loader, all against files written into a content folder. Requests go to singletons and
 * are answered through callbacks while pump() runs, or during the call when the asset is already
 * there. Missing files still bring an answer, in the form of a placeholder. The atlas tests follow
 * ownership as well: an atlas loaded without saving is given back by pointer, a saved one by name
 * through its use count. The particle tests build descriptions with packed pictures inside and
 * tell by the texture's size which picture was used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader_queue.h"
#include "common_lib/image/embed_image_common_name.h"
#include "common_lib/image/image_manager.h"
#include "platform/core/cipher.h"
#include "platform/display/asset_store.h"
#include "platform/display/particle/particle_system.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "support/resource_fixture.h"

namespace vesk::common_lib {
namespace {

using file_loader::make_callback;
using file_loader::texture_atlas::texture_atlas_loader;
using atlas_ptr = std::shared_ptr<platform::texture_atlas>;
using atlas_sig = void(const std::string&, const atlas_ptr&);

// One 4 x 4 region inside the 8 x 8 pictures written below. Its imagePath names a file that no
// test writes, so the loads succeed only because the picture is found by the atlas name.
const char* kAtlasXml =
    R"(<TextureAtlas imagePath="x.png"><SubTexture name="btn/btn_close" x="0" y="0" width="4" height="4"/></TextureAtlas>)";

class atlas_test : public test::resource_test {
 protected:
  // An atlas of one region under <folder>/<name>.xml with both texture forms.
  void put_atlas(const std::string& in_folder, const std::string& in_name) {
    put(in_folder + in_name + ".xml", kAtlasXml);
    put(in_folder + in_name + ".png", test::make_png(8, 8));
    // Both forms hold the same PNG bytes, so the tests do not depend on which one the loader
    // picks.
    put(in_folder + "ctex/" + in_name + ".ctex", test::make_png(8, 8));
  }
  // With in_save true the loader holds the atlas by name and counts its uses; with false it only
  // hands it out, and each receiver owes one release_atlas.
  bool load(const std::string& in_name, const file_loader::texture_atlas::atlas_callback& in_cb, bool in_save) {
    return texture_atlas_loader::getInstance().load(in_name, content() + "a/", content() + "a/ctex/", in_cb, in_save);
  }
};

TEST_F(atlas_test, concurrent_requesters_share_one_atlas_and_the_last_release_frees_it) {
  put_atlas("a/", "hud");
  std::vector<atlas_ptr> got;
  auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { got.push_back(a); });
  auto cb2 = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { got.push_back(a); });
  EXPECT_TRUE(load("hud", cb, false));
  EXPECT_TRUE(load("hud", cb2, false));
  pump();
  ASSERT_EQ(got.size(), 2u);
  ASSERT_EQ(got[0], got[1]);
  EXPECT_FALSE(got[0]->is_placeholder());
  EXPECT_TRUE(got[0]->get_texture("btn/btn_close"));
  EXPECT_FALSE(texture_atlas_loader::getInstance().is_held("hud"));
  auto& loader = texture_atlas_loader::getInstance();
  // Two deliveries of one object mean two uses: the first release leaves the atlas alive, the
  // second disposes of it.
  EXPECT_TRUE(loader.release_atlas(got[0]));
  EXPECT_FALSE(got[0]->is_disposed());
  EXPECT_TRUE(loader.release_atlas(got[1]));
  EXPECT_TRUE(got[0]->is_disposed());
}

TEST_F(atlas_test, a_receiver_that_gives_the_atlas_back_at_once_leaves_it_to_the_others) {
  put_atlas("a/", "hud");
  auto& loader = texture_atlas_loader::getInstance();
  atlas_ptr second;
  // Gives its use back from inside the delivery, before keeper has been called. The uses of both
  // receivers must therefore be counted before the first callback runs; counted one by one, the
  // use count would reach zero here and keeper would get a disposed atlas.
  auto quitter = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { loader.release_atlas(a); });
  auto keeper = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { second = a; });
  load("hud", quitter, false);
  load("hud", keeper, false);
  pump();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->is_disposed()) << "the first receiver's release must not free it under the second";
  // Two uses were counted and quitter returned one.
  EXPECT_EQ(second->use_count(), 1);
  EXPECT_TRUE(loader.release_atlas(second));
  EXPECT_TRUE(second->is_disposed());
}

TEST_F(atlas_test, only_files_that_exist_but_do_not_load_mark_the_placeholder_as_a_failure) {
  put("a/broken.xml", kAtlasXml);
  put("a/broken.png", "not a picture");
  put("a/ctex/broken.ctex", "not a picture");
  put("a/halfway.xml", kAtlasXml);
  struct row {
    const char* name;
    bool failure;
  };
  // All three names end as placeholders, but only "broken" is a failure: its picture files are
  // there and cannot be read. "halfway" has a description without a picture and "nothing" has no
  // file at all, which both count as simply absent.
  for (row r : {row{"broken", true}, {"halfway", false}, {"nothing", false}}) {
    atlas_ptr got;
    auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { got = a; });
    load(r.name, cb, false);
    pump();
    ASSERT_TRUE(got) << r.name;
    EXPECT_TRUE(got->is_placeholder()) << r.name;
    EXPECT_EQ(texture_atlas_loader::getInstance().is_load_failure(got), r.failure) << r.name;
  }
  put_atlas("a/", "hud");
  atlas_ptr good;
  auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { good = a; });
  load("hud", cb, false);
  pump();
  EXPECT_FALSE(texture_atlas_loader::getInstance().is_load_failure(good));
  EXPECT_FALSE(texture_atlas_loader::getInstance().is_load_failure(nullptr));
}

TEST_F(atlas_test, held_atlases_count_uses) {
  put_atlas("a/", "unit");
  auto& loader = texture_atlas_loader::getInstance();
  atlas_ptr first;
  auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { first = a; });
  load("unit", cb, true);
  pump();
  ASSERT_TRUE(first);
  bool sync = false;
  // Set during the load call below, with no pump() in between: a held atlas is answered at once
  // and its use count goes from 1 to 2.
  auto cb2 = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { sync = a == first; });
  load("unit", cb2, true);
  EXPECT_TRUE(sync);
  EXPECT_EQ(loader.get_use_count("unit"), 2);
  EXPECT_FALSE(loader.release_atlas(first));  // held atlases go back by name
  // True asks for the atlas to go when its last use does. The count falls from 2 to 1 here and the
  // atlas stays; the next call takes it to 0, which removes and disposes of it.
  EXPECT_TRUE(loader.sub_use_count("unit", true));
  EXPECT_TRUE(loader.is_held("unit"));
  EXPECT_TRUE(loader.sub_use_count("unit", true));
  EXPECT_FALSE(loader.is_held("unit"));
  EXPECT_TRUE(first->is_disposed());
  EXPECT_FALSE(loader.sub_use_count("unit", true));
  EXPECT_FALSE(loader.remove_item("unit"));

  load("unit", cb, true);
  pump();
  EXPECT_TRUE(loader.sub_use_count("unit", false));
  // One load gave one use, so the count is already 0 here. The call still succeeds, because with
  // false the entry stays held, and the count stops at 0 instead of going negative.
  EXPECT_TRUE(loader.sub_use_count("unit", false));
  EXPECT_EQ(loader.get_use_count("unit"), 0);
  // Sweeps out entries left at zero uses, which is how an atlas let go with false finally leaves.
  EXPECT_TRUE(loader.clear_unused_items());
  EXPECT_FALSE(loader.is_held("unit"));
}

TEST_F(atlas_test, missing_files_answer_everyone_with_a_placeholder) {
  put("a/halfway.xml", kAtlasXml);  // description present, picture missing
  for (const char* name : {"nothing", "halfway"}) {
    std::vector<atlas_ptr> got;
    auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { got.push_back(a); });
    auto cb2 = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr& a) { got.push_back(a); });
    // Asks for the atlas to be saved, yet a placeholder must not be held under the name: a later
    // request could then never get the real files.
    load(name, cb, true);
    load(name, cb2, true);
    pump();
    ASSERT_EQ(got.size(), 2u) << name;
    EXPECT_TRUE(got[0]->is_placeholder());
    // A placeholder hands out a texture even for a region name that no description contains.
    EXPECT_TRUE(got[0]->get_texture("anything"));
    EXPECT_FALSE(texture_atlas_loader::getInstance().is_held(name));
    EXPECT_FALSE(texture_atlas_loader::getInstance().is_loading(name));
  }
}

TEST_F(atlas_test, a_detached_starter_still_serves_its_waiters) {
  put_atlas("a/", "hud");
  int starter = 0, waiter = 0;
  auto cb = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr&) { ++starter; });
  auto cb2 = make_callback<atlas_sig>([&](const std::string&, const atlas_ptr&) { ++waiter; });
  load("hud", cb, false);
  load("hud", cb2, false);
  // Takes out the request that started the load while another waits on it; the load must go on for
  // the one that remains.
  texture_atlas_loader::getInstance().reset_callback(cb);
  pump();
  EXPECT_EQ(starter, 0);
  EXPECT_EQ(waiter, 1);
  // Alone, a detached request ends its load.
  load("hud", cb, false);
  texture_atlas_loader::getInstance().reset_callback(cb);
  pump();
  EXPECT_EQ(starter, 0);
  EXPECT_FALSE(texture_atlas_loader::getInstance().is_loading("hud"));
}

TEST_F(atlas_test, queue_walks_its_list_also_past_missing_atlases) {
  put_atlas("a/", "one");
  put_atlas("a/", "three");
  file_loader::texture_atlas::texture_atlas_loader_queue queue;
  int events = 0;
  auto h = platform::listen(queue, "event_complete_load", [&](const platform::common_event&) { ++events; });
  EXPECT_TRUE(queue.push_data("one", content() + "a/", content() + "a/ctex/"));
  EXPECT_TRUE(queue.push_data("two", content() + "a/", content() + "a/ctex/"));
  EXPECT_TRUE(queue.push_data("three", content() + "a/", content() + "a/ctex/"));
  // A name already in the list is refused, so each atlas is loaded once per queue.
  EXPECT_FALSE(queue.push_data("one", content() + "a/", content() + "a/ctex/"));
  EXPECT_TRUE(queue.start_load());
  // The list moves on only as time advances. The limit of six steps makes a stalled queue fail the
  // check below instead of looping forever.
  for (int i = 0; i < 6 && events == 0; ++i) advance(1);
  EXPECT_EQ(events, 1);
  auto& loader = texture_atlas_loader::getInstance();
  EXPECT_TRUE(loader.is_held("one"));
  // The queue loads ahead of need: the atlas is held but nobody uses it yet. That is also the
  // state that clear_unused_items sweeps away.
  EXPECT_EQ(loader.get_use_count("one"), 0);
  EXPECT_FALSE(loader.is_held("two"));
  EXPECT_TRUE(loader.is_held("three"));
  EXPECT_TRUE(queue.clear());
  // After clear() the queue takes no new entries and does not start again.
  EXPECT_FALSE(queue.push_data("four", content(), content()));
  EXPECT_FALSE(queue.start_load());
}

// --- image manager ---

class image_manager_test : public test::resource_test {};

TEST_F(image_manager_test, groups_from_an_empty_content_folder_end_as_placeholders) {
  auto& im = image::image_manager::getInstance();
  int events = 0;
  auto h =
      platform::listen(im, image::image_manager::EVENT_COMPLETE_LOAD, [&](const platform::common_event&) { ++events; });
  // False here means the group is not ready yet. The two calls together start 5 atlas loads, and a
  // single event reports them all.
  EXPECT_FALSE(im.init_common());
  EXPECT_FALSE(im.init_game());
  EXPECT_EQ(im.loading_count(), 5);
  pump();
  EXPECT_EQ(im.loading_count(), 0);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(im.init_common());
  EXPECT_TRUE(im.init_game());
  // The result reads the other way round from init_common: true means a load was started. The
  // effect atlas has already been settled by the calls above, so nothing starts and the event
  // count stays at 1.
  EXPECT_FALSE(im.init_atlas_effect());
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(im.get_atlas("pet")->is_placeholder());
  EXPECT_TRUE(im.get_texture_from_atlas("common", image::embed_image_common_name::btn_btn_close));
  // A group that was never asked for gives null, not a placeholder.
  EXPECT_EQ(im.get_atlas("outgame"), nullptr);
}

TEST_F(image_manager_test, a_loaded_group_answers_its_names_and_embedded_pictures_are_made) {
  for (const char* name : {"common", "pet", "equipment"}) {
    put(std::string("images/atlas/") + name + ".xml", kAtlasXml);
    put(std::string("images/atlas/") + name + ".png", test::make_png(8, 8));
    put(std::string("images/ctex/") + name + ".ctex", test::make_png(8, 8));
  }
  auto& im = image::image_manager::getInstance();
  EXPECT_FALSE(im.init_common());
  EXPECT_TRUE(im.init_atlas_effect());  // effect missing: started
  pump();
  EXPECT_EQ(im.loading_count(), 0);
  EXPECT_FALSE(im.get_atlas("common")->is_placeholder());
  EXPECT_TRUE(im.get_texture_from_atlas("common", "btn/btn_close"));
  // Null again, this time from a loaded atlas without that region; only placeholder atlases answer
  // names they do not know.
  EXPECT_EQ(im.get_texture_from_atlas("common", "menu/shop"), nullptr);
  EXPECT_EQ(im.get_texture_from_atlas("outgame", "title"), nullptr);
  // The lobby frees its group through the store; the next init loads it again.
  im.asset_store().remove_atlas("effect");
  EXPECT_TRUE(im.init_atlas_effect());

  // False asks for a new texture on each call, while the default hands out one shared texture for
  // the name.
  auto w1 = im.get_texture("bg_white", false);
  auto w2 = im.get_texture("bg_white", false);
  ASSERT_TRUE(w1 && w2);
  EXPECT_NE(w1, w2);
  EXPECT_EQ(im.get_texture("bg_white"), im.get_texture("bg_white"));
  EXPECT_EQ(im.get_texture("no_such_picture", false), nullptr);
}

// --- particles ---

class particle_test : public test::resource_test {
 protected:
  using sys_ptr = std::shared_ptr<platform::particle_system>;
  file_loader::particle::particle_loader& loader() { return file_loader::particle::particle_loader::getInstance(); }
};

TEST_F(particle_test, requests_of_one_effect_share_one_load_each_with_its_own_system) {
  const std::string pex =
      put("particle/fx/spark.pex", "<particleEmitterConfig><maxParticles value=\"7\"/></particleEmitterConfig>");
  const std::string png = put("particle/fx/spark.png", test::make_png(4, 4));
  std::vector<sys_ptr> got;
  auto cb = make_callback<void(const std::string&, const sys_ptr&)>(
      [&](const std::string&, const sys_ptr& s) { got.push_back(s); });
  EXPECT_TRUE(loader().load(pex, png, cb));
  EXPECT_TRUE(loader().load(pex, png, cb));
  // Loads are keyed by the picture's address. This description has no file, but the request joins
  // the load already running for the same picture and ends up with the same texture.
  EXPECT_TRUE(loader().load("other.pex", png, cb));
  EXPECT_EQ(file_loader::file_loader::getInstance().loading_count(), 1u);
  pump();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[0], got[1]);
  // Each requester gets its own system, sized by the maxParticles value of 7 in the description.
  EXPECT_EQ(got[0]->capacity(), 7);
  EXPECT_EQ(got[2]->get_texture(), got[0]->get_texture());
  EXPECT_TRUE(loader().load(pex, png, cb));  // loaded: answered during the call
  EXPECT_EQ(got.size(), 4u);
  EXPECT_FALSE(loader().load(pex, png, nullptr));
  EXPECT_FALSE(loader().load("", png, cb));
}

TEST_F(particle_test, missing_or_broken_files_answer_with_placeholder_systems) {
  const std::string bad = put("particle/fx/bad.pex", "<<<");
  std::vector<sys_ptr> got;
  auto cb = make_callback<void(const std::string&, const sys_ptr&)>(
      [&](const std::string&, const sys_ptr& s) { got.push_back(s); });
  loader().load(content() + "particle/fx/none.pex", content() + "particle/fx/none.png", cb);
  loader().load(content() + "particle/fx/none.pex", content() + "particle/fx/none.png", cb);
  loader().load(bad, content() + "particle/fx/bad.png", cb);
  pump();
  ASSERT_EQ(got.size(), 3u);
  for (auto& s : got) EXPECT_TRUE(s != nullptr);
  // The failed load must also be forgotten, or the address would count as loading for good.
  EXPECT_FALSE(loader().is_loading(content() + "particle/fx/none.png"));
}

// Gzip framing, as a particle designer stores an embedded picture.
std::string gzip(const std::string& in_plain) {
  z_stream strm{};
  // 15 is zlib's largest window, and adding 16 makes it write a gzip header and trailer instead of
  // its own.
  EXPECT_EQ(deflateInit2(&strm, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // A single deflate call with Z_FINISH returns Z_STREAM_END only if the whole output fits, so the
  // buffer is sized from the upper bound before compressing.
  std::string out(deflateBound(&strm, in_plain.size()) + 32, '\0');
  // zlib declares its input pointer without const but does not write through it.
  strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_plain.data()));
  strm.avail_in = static_cast<uInt>(in_plain.size());
  strm.next_out = reinterpret_cast<Bytef*>(out.data());
  strm.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&strm, Z_FINISH), Z_STREAM_END);
  // Cuts off the unused room, so no stray zero bytes follow the gzip trailer.
  out.resize(strm.total_out);
  deflateEnd(&strm);
  return out;
}

// The picture embedded in a description is the effect's texture; a payload that cannot
// be used leaves the file beside the description, or the placeholder when there is none.
TEST_F(particle_test, an_embedded_texture_is_used_and_a_bad_one_falls_back_to_the_file) {
  const std::string png = test::make_png(3, 5);
  std::string huge = test::make_png(1, 1);  // a header claiming 60000 x 60000 pixels
  // In a PNG the width and height start at byte 16, after the 8-byte signature and the 4-byte
  // length and 4-byte type of the first chunk. Each is a big-endian 32-bit number, and 0xEA60 is
  // 60000. The explicit length of 8 is needed because the literal begins with a zero byte, where a
  // plain C string would end.
  huge.replace(16, 8, std::string("\x00\x00\xea\x60\x00\x00\xea\x60", 8));
  // The embedded picture is 3 x 5 and the one in the file 4 x 4, so the width alone shows which
  // was used. The cases break the payload one layer at a time: Base64, gzip, picture format,
  // unpacked size, pixel count and finally the picture data. The size case packs 6 MiB of zeros
  // into very few bytes, so looking at the packed length would not catch it.
  const struct {
    const char* label;
    std::string data;
    bool file;    // a 4 x 4 picture beside the description
    float width;  // of the texture used; 0: the placeholder
  } cases[] = {
      {"embedded", platform::base64_encode(gzip(png)), false, 3},
      {"embedded, with line breaks", "\n" + platform::base64_encode(gzip(png)).insert(8, "\n  ") + "\n", false, 3},
      {"embedded beside a file", platform::base64_encode(gzip(png)), true, 3},
      {"not Base64", "@@not base64@@", true, 4},
      {"not gzip", platform::base64_encode(png), true, 4},
      {"not a picture", platform::base64_encode(gzip("<svg/>")), true, 4},
      {"a bomb", platform::base64_encode(gzip(std::string(6 << 20, '\0'))), true, 4},
      {"too many pixels", platform::base64_encode(gzip(huge)), true, 4},
      {"a broken picture", platform::base64_encode(gzip(png.substr(0, 40))), true, 4},
      {"bad and no file", platform::base64_encode(gzip("x")), false, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case has its own path. Since the loader remembers pictures by address, a shared path
    // would let one case be answered with the texture of an earlier one.
    const std::string base = "particle/fx/e" + std::to_string(n++);
    const std::string pex = put(base + ".pex", "<particleEmitterConfig><texture name=\"e.png\" data=\"" + c.data +
                                                   "\"/><maxParticles value=\"9\"/></particleEmitterConfig>");
    const std::string path_png = content() + base + ".png";
    if (c.file) put(base + ".png", test::make_png(4, 4));
    sys_ptr got;
    auto cb =
        make_callback<void(const std::string&, const sys_ptr&)>([&](const std::string&, const sys_ptr& s) { got = s; });
    ASSERT_TRUE(loader().load(pex, path_png, cb));
    pump();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->capacity(), 9) << "the description is read whatever its picture";
    const auto& tex = got->get_texture();
    // With neither a usable payload nor a file, having no texture and having a placeholder are
    // both accepted.
    if (c.width == 0) {
      EXPECT_TRUE(!tex || tex->is_placeholder());
    } else {
      ASSERT_TRUE(tex);
      EXPECT_FALSE(tex->is_placeholder());
      EXPECT_EQ(tex->width(), c.width);
      if (c.width == 3) {
        EXPECT_EQ(tex->height(), 5);
      }
    }
  }
}

TEST_F(particle_test, dispose_during_a_load_reaches_nobody) {
  const std::string pex = put("particle/fx/spark.pex", "<particleEmitterConfig/>");
  const std::string png = put("particle/fx/spark.png", test::make_png(4, 4));
  int calls = 0;
  auto cb =
      make_callback<void(const std::string&, const sys_ptr&)>([&](const std::string&, const sys_ptr&) { ++calls; });
  loader().load(pex, png, cb);
  // Drops the waiting request while its files are still under way. When they arrive in pump(),
  // nobody is called and the picture is not recorded as loaded.
  EXPECT_TRUE(loader().dispose());
  pump();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(loader().is_loaded(png));
  loader().load(pex, png, cb);
  pump();
  // Exactly one call: the loader works again after dispose(), and the dropped request is not
  // answered along with the new one.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vesk::common_lib
